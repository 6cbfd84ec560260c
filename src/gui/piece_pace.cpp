// PiecePace: the two-term fit and the piece it gives.
#include "gui/piece_pace.h"

#include <algorithm>

void PiecePace::Took(uint32_t pieceBytes, uint32_t textBytes, double seconds)
{
    const double p = pieceBytes, t = textBytes;
    pp_ += p * p;
    pt_ += p * t;
    tt_ += t * t;
    ps_ += p * seconds;
    ts_ += t * seconds;
    lastPiece_ = pieceBytes;
    lastSeconds_ = seconds;
}

uint32_t PiecePace::NextPieceBytes(uint32_t textBytes) const
{
    if (lastPiece_ == 0) return FirstPieceBytes;
    // Solve [pp pt; pt tt] [perByte; perTextByte] = [ps; ts]; where the two terms cannot be told
    // apart yet, or the fit gives one of them below zero, the time is put on the piece alone.
    double perByte = ps_ / pp_;
    double perTextByte = 0;
    const double determinant = pp_ * tt_ - pt_ * pt_;
    if (determinant > 1e-9 * pp_ * tt_) {
        const double a = (ps_ * tt_ - ts_ * pt_) / determinant;
        const double b = (pp_ * ts_ - pt_ * ps_) / determinant;
        if (a > 0 && b > 0) {
            perByte = a;
            perTextByte = b;
        }
    }
    perByte = std::max(perByte, 1e-12);
    const double textCost = perTextByte * textBytes;
    const double forLook = (LookSeconds - textCost) / perByte;
    const double forShare = textCost * (1 - OverheadShare) / OverheadShare / perByte;
    const double atLastSpeed = double(lastPiece_) * LongestPieceSeconds / std::max(lastSeconds_, 1e-6);
    const double wanted =
        std::min({std::max(forLook, forShare), atLastSpeed, double(lastPiece_) * 4, double(LargestPieceBytes)});
    return static_cast<uint32_t>(std::max(wanted, double(SmallestPieceBytes)));
}
