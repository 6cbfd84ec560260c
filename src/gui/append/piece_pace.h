// How long the next piece of an append should be: learned from the time the pieces took.
#pragma once

#include <cstdint>

// A replace costs the edit control time for the bytes it adds and, in a control that walks its
// whole text on every replace (Wine's does; Windows' has other costs), time for the text already
// there. The pace fits both, as the pieces go in: seconds = perByte x piece + perTextUnit x text,
// the piece in the bytes it is given in, the text in the box's own measure (UTF-16 units).
// The next piece then takes about LookSeconds, the time between two looks at the queue, unless
// the replace's cost for the text alone is so high that such a piece would spend more than
// OverheadShare of its time on it: then the piece grows until it does not, so that many pieces
// never cost much more than one. Whatever the fit says, no piece's own part (its time beyond the
// text's cost) is planned to take more than LongestPieceSeconds at the speed of the last one's
// own part: a text whose cost alone passes that still takes pieces of that size, not ever
// smaller ones.
class PiecePace {
public:
    // FIXME: measured under Wine only, see docs/performance.md
    static constexpr double LookSeconds = 0.1;
    static constexpr double OverheadShare = 0.1;
    static constexpr double LongestPieceSeconds = 0.5;
    static constexpr uint32_t FirstPieceBytes = 1u << 17;
    static constexpr uint32_t SmallestPieceBytes = 1u << 12;
    static constexpr uint32_t LargestPieceBytes = 1u << 24;

    // A piece of pieceBytes went into a text of textUnits and took seconds, with the look at the
    // queue after it.
    void Took(uint32_t pieceBytes, uint32_t textUnits, double seconds);

    // The next piece's bytes onto a text of textUnits: FirstPieceBytes before any is timed; at
    // most four times the last piece (the fit may rest on too little).
    uint32_t NextPieceBytes(uint32_t textUnits) const;

private:
    // The sums of the least-squares fit without intercept over (piece, text) -> seconds.
    double pp_ = 0, pt_ = 0, tt_ = 0, ps_ = 0, ts_ = 0;
    uint32_t lastPiece_ = 0;
    uint32_t lastText_ = 0;
    double lastSeconds_ = 0;
};
