// Replaces the message box and the end of the process for the length of a test: boxes are
// recorded and answered, and the end of the process becomes a ProcessExit exception.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ProcessExit {
    uint32_t code;
};

// The text and caption as the box was given them (UTF-16), and in GBK for comparison with the
// program's own texts ("?" for a character without a GBK form).
struct RecordedBox {
    std::string text;
    std::string caption;
    unsigned style;
    std::wstring wideText;
    std::wstring wideCaption;
};

class FatalCapture {
public:
    // answer: what each box returns (IDOK unless told otherwise).
    explicit FatalCapture(int answer = 1);
    ~FatalCapture();
    FatalCapture(const FatalCapture&) = delete;
    FatalCapture& operator=(const FatalCapture&) = delete;

    const std::vector<RecordedBox>& boxes() const;
    void SetAnswer(int answer);
};
