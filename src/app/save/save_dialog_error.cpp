// The common dialog errors of GetSaveFileNameW, each with its reason.
#include "app/save/save_dialog_error.h"

#include <cderr.h>

namespace {

struct DialogError {
    DWORD code;
    const wchar_t* name;
    const wchar_t* reason;
};

// Every code Microsoft lists for GetSaveFileNameW. Those of the program's own request (a size, a
// template, a hook) should never come; they say so, so that a report of one is taken seriously.
constexpr DialogError DialogErrors[] = {
    {CDERR_DIALOGFAILURE, L"CDERR_DIALOGFAILURE", L"系统没能创建对话框窗口，可能是窗口或内存不够用了"},
    {CDERR_FINDRESFAILURE, L"CDERR_FINDRESFAILURE", L"系统没能找到对话框需要的资源"},
    {CDERR_LOADRESFAILURE, L"CDERR_LOADRESFAILURE", L"系统没能载入对话框需要的资源"},
    {CDERR_LOADSTRFAILURE, L"CDERR_LOADSTRFAILURE", L"系统没能载入对话框需要的文字"},
    {CDERR_LOCKRESFAILURE, L"CDERR_LOCKRESFAILURE", L"系统没能锁定对话框需要的资源"},
    {CDERR_MEMALLOCFAILURE, L"CDERR_MEMALLOCFAILURE", L"内存不足"},
    {CDERR_MEMLOCKFAILURE, L"CDERR_MEMLOCKFAILURE", L"内存不足"},
    {CDERR_INITIALIZATION, L"CDERR_INITIALIZATION", L"对话框初始化失败，多半是内存不足"},
    {CDERR_NOHINSTANCE, L"CDERR_NOHINSTANCE", L"程序给对话框的参数有误（缺少实例句柄）"},
    {CDERR_NOTEMPLATE, L"CDERR_NOTEMPLATE", L"程序给对话框的参数有误（缺少模板）"},
    {CDERR_NOHOOK, L"CDERR_NOHOOK", L"程序给对话框的参数有误（缺少挂钩过程）"},
    {CDERR_REGISTERMSGFAIL, L"CDERR_REGISTERMSGFAIL", L"系统没能注册对话框的消息"},
    {CDERR_STRUCTSIZE, L"CDERR_STRUCTSIZE", L"程序给对话框的参数有误（结构大小不对）"},
    {FNERR_BUFFERTOOSMALL, L"FNERR_BUFFERTOOSMALL", L"文件名比程序留给它的地方还长"},
    {FNERR_INVALIDFILENAME, L"FNERR_INVALIDFILENAME", L"对话框开始时的文件名无效"},
    {FNERR_SUBCLASSFAILURE, L"FNERR_SUBCLASSFAILURE", L"内存不足，对话框的列表没能建立"},
};

std::wstring Hex(DWORD code)
{
    wchar_t text[16];
    wsprintfW(text, L"0x%04X", static_cast<unsigned>(code));
    return text;
}

}  // namespace

std::wstring SaveDialogFailedNotice(DWORD extendedError)
{
    std::wstring reason = L"原因不明";
    std::wstring code = Hex(extendedError);
    for (const DialogError& error : DialogErrors)
        if (error.code == extendedError) {
            reason = error.reason;
            code = std::wstring(error.name) + L"，" + code;
        }
    return L"保存对话框没能打开：" + reason + L"（错误代码 " + code + L"）。名单没有保存，请再试一次。";
}
