// The resources of the built tovira.exe: the version block, icon group 129, the panel's page and
// the application manifest.
#include <windows.h>

#include <msxml2.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/system_paths.h"
#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

// Set by the build: where tovira.exe lies, as Wine names the path.
const char programPath[] = TOVIRA_EXE;

std::vector<char> VersionBlock()
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(programPath, &ignored);
    std::vector<char> block(size);
    if (size) GetFileVersionInfoA(programPath, 0, size, block.data());
    return block;
}

struct VersionString {
    const char* key;
    const char8_t* value;
};

TEST(ProgramResources, TheVersionBlockNamesTheToolAndItsVersion)
{
    std::vector<char> block = VersionBlock();
    ASSERT_FALSE(block.empty()) << programPath;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    EXPECT_EQ(translation[0], 0x0804);  // Chinese (Simplified)
    EXPECT_EQ(translation[1], 936);

    static const VersionString strings[] = {
        {"FileDescription", u8"专业起名工具"}, {"FileVersion", u8"1.0.0.0"},       {"ProductName", u8"Tovira"},
        {"ProductVersion", u8"1.0.0.0"},       {"OriginalFilename", u8"tovira.exe"}, {"InternalName", u8"tovira"},
        {"CompanyName", u8"Tovira"},           {"LegalCopyright", u8"版权所有 (C) 2026 Tovira"},
    };
    for (const VersionString& s : strings) {
        SCOPED_TRACE(s.key);
        // The strings are UTF-16 in the block; the W form reads them whatever the system's code page.
        wchar_t* value = nullptr;
        const std::wstring path = L"\\StringFileInfo\\080403a8\\" + WideOfGbk(s.key);
        ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(GbkOfWide(value), Gbk(s.value));
    }
}

// A manifest parsed by the system's XML parser (MSXML 3, as a COM object), with its namespaces
// named for XPath: a (asm.v1), v3 (asm.v3), c (compatibility.v1), s2005 and s2017 (the window
// settings).
class ManifestDocument {
public:
    explicit ManifestDocument(const std::string& bytes)
    {
        // Declared here: the headers declare them, the import libraries do not hold them.
        static const CLSID domDocument30 = {0xf5078f32, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
        static const IID domDocument2 = {0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};
        initialized_ = SUCCEEDED(CoInitialize(nullptr));
        if (FAILED(CoCreateInstance(domDocument30, nullptr, CLSCTX_INPROC_SERVER, domDocument2,
                                    reinterpret_cast<void**>(&document_)))) {
            error_ = "no XML parser";
            return;
        }
        document_->put_async(VARIANT_FALSE);
        // Given as bytes, so that the parser reads the encoding the manifest declares.
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
        void* data = nullptr;
        SafeArrayAccessData(array, &data);
        std::memcpy(data, bytes.data(), bytes.size());
        SafeArrayUnaccessData(array);
        VARIANT source;
        VariantInit(&source);
        source.vt = VT_ARRAY | VT_UI1;
        source.parray = array;
        VARIANT_BOOL loaded = VARIANT_FALSE;
        document_->load(source, &loaded);
        VariantClear(&source);
        if (loaded != VARIANT_TRUE) {
            error_ = "the manifest is not well-formed XML";
            return;
        }
        SetProperty(L"SelectionLanguage", L"XPath");
        SetProperty(L"SelectionNamespaces",
                    L"xmlns:a='urn:schemas-microsoft-com:asm.v1' xmlns:v3='urn:schemas-microsoft-com:asm.v3' "
                    L"xmlns:c='urn:schemas-microsoft-com:compatibility.v1' "
                    L"xmlns:s2005='http://schemas.microsoft.com/SMI/2005/WindowsSettings' "
                    L"xmlns:s2017='http://schemas.microsoft.com/SMI/2017/WindowsSettings'");
        parsed_ = true;
    }
    ~ManifestDocument()
    {
        if (document_) document_->Release();
        if (initialized_) CoUninitialize();
    }
    ManifestDocument(const ManifestDocument&) = delete;
    ManifestDocument& operator=(const ManifestDocument&) = delete;

    bool parsed() const { return parsed_; }
    const std::string& error() const { return error_; }

    // The attributes of each element that path selects, in document order.
    std::vector<std::map<std::wstring, std::wstring>> Select(const std::wstring& path) const
    {
        std::vector<std::map<std::wstring, std::wstring>> found;
        ForEachNode(path, [&](IXMLDOMNode* node) {
            std::map<std::wstring, std::wstring> attributes;
            IXMLDOMNamedNodeMap* map = nullptr;
            if (SUCCEEDED(node->get_attributes(&map)) && map) {
                long count = 0;
                map->get_length(&count);
                for (long i = 0; i < count; ++i) {
                    IXMLDOMNode* attribute = nullptr;
                    if (FAILED(map->get_item(i, &attribute)) || !attribute) continue;
                    BSTR name = nullptr;
                    attribute->get_nodeName(&name);
                    const std::wstring attributeName = name ? name : L"";
                    SysFreeString(name);
                    // Namespace declarations are the parser's, not the element's attributes.
                    if (attributeName != L"xmlns" && attributeName.rfind(L"xmlns:", 0) != 0)
                        attributes[attributeName] = TextOf(attribute);
                    attribute->Release();
                }
                map->Release();
            }
            found.push_back(attributes);
        });
        return found;
    }

    // The text of each element that path selects.
    std::vector<std::wstring> Texts(const std::wstring& path) const
    {
        std::vector<std::wstring> texts;
        ForEachNode(path, [&](IXMLDOMNode* node) { texts.push_back(TextOf(node)); });
        return texts;
    }

private:
    void SetProperty(const wchar_t* name, const wchar_t* value)
    {
        BSTR property = SysAllocString(name);
        VARIANT setting;
        VariantInit(&setting);
        setting.vt = VT_BSTR;
        setting.bstrVal = SysAllocString(value);
        document_->setProperty(property, setting);
        VariantClear(&setting);
        SysFreeString(property);
    }

    template <class Visit>
    void ForEachNode(const std::wstring& path, Visit visit) const
    {
        if (!parsed_) return;
        BSTR query = SysAllocString(path.c_str());
        IXMLDOMNodeList* nodes = nullptr;
        if (SUCCEEDED(document_->selectNodes(query, &nodes)) && nodes) {
            IXMLDOMNode* node = nullptr;
            while (nodes->nextNode(&node) == S_OK && node) {
                visit(node);
                node->Release();
            }
            nodes->Release();
        }
        SysFreeString(query);
    }

    static std::wstring TextOf(IXMLDOMNode* node)
    {
        BSTR text = nullptr;
        node->get_text(&text);
        std::wstring value = text ? text : L"";
        SysFreeString(text);
        return value;
    }

    IXMLDOMDocument2* document_ = nullptr;
    bool initialized_ = false;
    bool parsed_ = false;
    std::string error_;
};

class ProgramImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = LoadLibraryExA(programPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(image, nullptr) << programPath;
    }
    void TearDown() override { FreeLibrary(image); }

    std::string Resource(LPCSTR name, LPCSTR type) const
    {
        HRSRC found = FindResourceA(image, name, type);
        if (!found) return {};
        auto bytes = static_cast<const char*>(LockResource(LoadResource(image, found)));
        return std::string(bytes, SizeofResource(image, found));
    }

    HMODULE image = nullptr;
};

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ProgramImage, IconGroup129HoldsA32And16PixelImageOf32Bits)
{
    std::string group = Resource(MAKEINTRESOURCEA(129), RT_GROUP_ICON);
    ASSERT_GE(group.size(), 6u);
    WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));
    static const int sizes[] = {32, 16};
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(sizes[i]);
        const auto& entry = reinterpret_cast<const IconGroupEntry*>(group.data() + 6)[i];
        EXPECT_EQ(entry.width, sizes[i]);
        EXPECT_EQ(entry.height, sizes[i]);
        EXPECT_EQ(entry.bitCount, 32);
        std::string image = Resource(MAKEINTRESOURCEA(entry.id), RT_ICON);
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
        EXPECT_EQ(header.biWidth, sizes[i]);
        EXPECT_EQ(header.biHeight, 2 * sizes[i]);  // the colour rows and the mask rows
        EXPECT_EQ(header.biBitCount, 32);
    }
    EXPECT_NE(LoadIconA(image, MAKEINTRESOURCEA(129)), nullptr);
}

TEST_F(ProgramImage, ThePanelsPageIsShippedAndNeedsNoNetwork)
{
    // The name is found whatever its case, as the res: address spells it.
    std::string page = Resource("Hello.htm", MAKEINTRESOURCEA(23));
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page, Resource("HELLO.HTM", RT_HTML));
    EXPECT_NE(page.find("<html"), std::string::npos);
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"专业起名工具")), std::string::npos);
    // Where the two name options are.
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"“显示拼音”“名单不重复”在窗口菜单里")), std::string::npos);
    // And the source of the names.
    EXPECT_NE(page.find(reinterpret_cast<const char*>(u8"窗口菜单里的“名字出处”")), std::string::npos);
    EXPECT_NE(page.find("charset=\"utf-8\""), std::string::npos);
    for (const char* remote : {"http:", "https:", "//"}) {
        SCOPED_TRACE(remote);
        EXPECT_EQ(page.find(remote), std::string::npos) << "the page loads nothing from elsewhere";
    }
}

// The manifest read as the loader reads it: parsed as XML, its elements found by their
// namespaces and paths, their attributes and texts compared whole.
TEST_F(ProgramImage, TheManifestAsksForVisualStylesScalingAndNoElevation)
{
    const std::string manifest = Resource(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_FALSE(manifest.empty()) << "no resource 1 of type 24";
    ManifestDocument document(manifest);
    ASSERT_TRUE(document.parsed()) << document.error();

    using Attributes = std::map<std::wstring, std::wstring>;
    EXPECT_EQ(document.Select(L"/a:assembly"), (std::vector<Attributes>{{{L"manifestVersion", L"1.0"}}}));
    EXPECT_EQ(document.Select(L"/a:assembly/a:assemblyIdentity"),
              (std::vector<Attributes>{{{L"type", L"win32"}, {L"name", L"Tovira.Tovira"}, {L"version", L"1.0.0.0"},
                                        {L"processorArchitecture", L"x86"}}}));
    EXPECT_EQ(document.Select(L"/a:assembly/a:dependency/a:dependentAssembly/a:assemblyIdentity"),
              (std::vector<Attributes>{{{L"type", L"win32"},
                                        {L"name", L"Microsoft.Windows.Common-Controls"},
                                        {L"version", L"6.0.0.0"},
                                        {L"processorArchitecture", L"x86"},
                                        {L"publicKeyToken", L"6595b64144ccf1df"},
                                        {L"language", L"*"}}}));
    EXPECT_EQ(document.Select(L"/a:assembly/v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel"),
              (std::vector<Attributes>{{{L"level", L"asInvoker"}, {L"uiAccess", L"false"}}}));
    EXPECT_EQ(document.Select(L"/a:assembly/c:compatibility/c:application/c:supportedOS"),
              (std::vector<Attributes>{{{L"Id", L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"}},    // Windows 7
                                       {{L"Id", L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"}},    // Windows 8
                                       {{L"Id", L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}"}},    // Windows 8.1
                                       {{L"Id", L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}}}));  // 10 and 11
    const wchar_t settings[] = L"/a:assembly/v3:application/v3:windowsSettings/";
    EXPECT_EQ(document.Texts(std::wstring(settings) + L"s2005:dpiAware"), std::vector<std::wstring>{L"false"});
    EXPECT_EQ(document.Texts(std::wstring(settings) + L"s2017:gdiScaling"), std::vector<std::wstring>{L"true"});
    // Its locale-name form exists only on Windows 11; elsewhere the process could fall back to
    // UTF-8, and every GBK text would break.
    EXPECT_TRUE(document.Select(L"//*[local-name()='activeCodePage']").empty());
    EXPECT_TRUE(document.Select(L"//*[local-name()='dpiAwareness']").empty()) << "it would override dpiAware";
    // The loader finds it in its neutral language.
    EXPECT_NE(FindResourceExA(image, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)),
              nullptr);
}

// This test program links the same resources: its buttons and edit boxes are then those of
// Common Controls 6 (the ones with the system's visual style), not user32's.
TEST(ProgramManifest, GivesTheControlsOfCommonControls6)
{
    for (const char* windowClass : {"Button", "Edit"}) {
        SCOPED_TRACE(windowClass);
        HWND control = CreateWindowExA(0, windowClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(control, nullptr);
        // The module whose code the class's window procedure is.
        HMODULE module = nullptr;
        ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                       reinterpret_cast<LPCWSTR>(GetClassLongPtrW(control, GCLP_WNDPROC)), &module));
        std::wstring path = ModulePath(module);
        CharLowerW(path.data());
        // The side-by-side assembly of version 6 (Wine's copy answers DllGetVersion with 5.80,
        // so its folder tells, as on Windows: winsxs\x86_microsoft.windows.common-controls_…_6.0.…).
        const std::string file = GbkOfWide(path);
        EXPECT_NE(file.find("\\winsxs\\x86_microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos)
            << file;
        EXPECT_EQ(file.substr(file.find_last_of('\\') + 1), "comctl32.dll");
        DestroyWindow(control);
    }
}

}  // namespace
