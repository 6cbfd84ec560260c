// PiecePace: the two-term fit and the piece it gives.
#include "gui/append/piece_pace.h"

#include <algorithm>

void PiecePace::Took(uint32_t pieceBytes, uint32_t textUnits, double seconds)
{
    const double p = pieceBytes, t = textUnits;
    pp_ += p * p;
    pt_ += p * t;
    tt_ += t * t;
    ps_ += p * seconds;
    ts_ += t * seconds;
    lastPiece_ = pieceBytes;
    lastText_ = textUnits;
    lastSeconds_ = seconds;
}

uint32_t PiecePace::NextPieceBytes(uint32_t textUnits) const
{
    if (lastPiece_ == 0) return FirstPieceBytes;
    // Solve [pp pt; pt tt] [perByte; perTextUnit] = [ps; ts]; where the two terms cannot be told
    // apart yet, or the fit gives one of them below zero, the time is put on the piece alone.
    double perByte = ps_ / pp_;
    double perTextUnit = 0;
    const double determinant = pp_ * tt_ - pt_ * pt_;
    if (determinant > 1e-9 * pp_ * tt_) {
        const double a = (ps_ * tt_ - ts_ * pt_) / determinant;
        const double b = (pp_ * ts_ - pt_ * ps_) / determinant;
        if (a > 0 && b > 0) {
            perByte = a;
            perTextUnit = b;
        }
    }
    perByte = std::max(perByte, 1e-12);
    const double textCost = perTextUnit * textUnits;
    const double forLook = (LookSeconds - textCost) / perByte;
    const double forShare = textCost * (1 - OverheadShare) / OverheadShare / perByte;
    // The last piece's own part: what its time leaves after the text's fitted cost, or the fit's
    // time for its bytes where that is more (the fit may put too much on the text).
    const double lastOwnSeconds =
        std::max({lastSeconds_ - perTextUnit * lastText_, perByte * lastPiece_, 1e-6});
    const double atLastSpeed = double(lastPiece_) * LongestPieceSeconds / lastOwnSeconds;
    const double wanted =
        std::min({std::max(forLook, forShare), atLastSpeed, double(lastPiece_) * 4, double(LargestPieceBytes)});
    return static_cast<uint32_t>(std::max(wanted, double(SmallestPieceBytes)));
}
