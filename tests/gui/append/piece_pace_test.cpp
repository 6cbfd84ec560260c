// The pace of an append's pieces against controls of known costs: the planned pieces take about
// the time between two looks at the queue, grow where the text's cost would be too large a share,
// and never plan a piece's own part past the longest piece, however much the text costs.
#include "gui/append/piece_pace.h"

#include <gtest/gtest.h>

namespace {

struct Control {
    const char* name;
    double perByte;      // seconds a byte of the piece
    double perTextUnit;  // seconds a unit of the text already there, each replace
    double textBefore = 1000;  // units in the box before the append
};

TEST(PiecePace, PiecesTakeAboutALookOrGrowPastTheTextsShare)
{
    static const Control controls[] = {
        {"no cost for the text (a control that does not walk it)", 1e-6, 0},
        {"a slow control, no cost for the text", 2e-5, 0},
        {"a control that walks its text on every replace", 1e-6, 2e-9},
        {"a control that walks its text slowly", 1e-6, 2e-8},
        {"a control whose text alone costs more than the longest piece", 1.4e-6, 1e-8, 6e7},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        PiecePace pace;
        EXPECT_EQ(pace.NextPieceBytes(0), PiecePace::FirstPieceBytes);
        double text = control.textBefore;
        for (int piece = 0; piece < 60; ++piece) {
            const uint32_t bytes = pace.NextPieceBytes(static_cast<uint32_t>(text));
            const double textCost = control.perTextUnit * text;
            const double seconds = control.perByte * bytes + textCost;
            const double ownSeconds = seconds - textCost;
            // The own part planned at the last piece's speed, onto a text a little longer since.
            if (piece > 0) {
                EXPECT_LE(ownSeconds, PiecePace::LongestPieceSeconds * 1.05) << piece;
            }
            if (piece >= 8 && bytes < PiecePace::LargestPieceBytes) {
                SCOPED_TRACE(piece);
                if (textCost / PiecePace::OverheadShare <= PiecePace::LookSeconds) {
                    EXPECT_NEAR(seconds, PiecePace::LookSeconds, PiecePace::LookSeconds * 0.05);
                } else if (ownSeconds < PiecePace::LongestPieceSeconds * 0.99) {
                    EXPECT_NEAR(textCost / seconds, PiecePace::OverheadShare, 0.005);
                } else {
                    // The share would want longer: the own part stays at the longest piece.
                    EXPECT_GE(ownSeconds, PiecePace::LongestPieceSeconds * 0.95);
                }
            }
            pace.Took(bytes, static_cast<uint32_t>(text), seconds);
            text += bytes / 2.0;  // a GBK name line: about two bytes a unit
        }
    }
}

// A piece that took far longer than planned (the machine was busy, or the control's cost is not
// linear) makes the next one smaller at once; one that took no time grows it fourfold at most.
TEST(PiecePace, ASlowPieceShrinksTheNextAndAFastOneGrowsItFourfoldAtMost)
{
    PiecePace slow;
    slow.Took(1u << 16, 1000, 5.0);
    EXPECT_LE(slow.NextPieceBytes(1000), static_cast<uint32_t>((1u << 16) * PiecePace::LongestPieceSeconds / 5.0) + 1);
    PiecePace fast;
    fast.Took(1u << 12, 1000, 1e-9);
    EXPECT_EQ(fast.NextPieceBytes(1000), 4u << 12);
}

}  // namespace
