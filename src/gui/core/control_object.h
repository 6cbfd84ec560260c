// ControlObject: the common base of every window and control, its operation table and operations.
//
// Objects live in runtime blocks and exist before their windows: construct with the class's
// Construct() at start, Create() the window later, attach handlers after Create(). At the end:
//     object->Destroy();        // operation 0: clears the fields, never destroys the window
//     ReleaseObject(object);    // frees the block
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "gui/core/optional.h"
#include "runtime/memory/heap_block.h"
#include "runtime/text/owned_text.h"
#include "runtime/text/text.h"

struct ControlObject;

// Positions 0 to 22 of every class's operation table, in table order. Each class's own table
// starts with this block, then has Create at 23 and its own operations from 24 on.
struct CommonOperations {
    void (*Destroy)(ControlObject& object);                                      // 0
    ControlObject* (*Copy)(const ControlObject& object);                         // 1
    int32_t (*Visible)(ControlObject& object, Optional<bool> value);             // 2
    void (*SetCommonFields)(ControlObject& object, int32_t left, int32_t top, int32_t width,
                            int32_t height, int32_t visible, int32_t handle, int32_t id);  // 3
    int32_t (*Exists)(ControlObject& object);                                    // 4
    TextValue (*Text)(ControlObject& object, Optional<const char*> value);       // 5
    int32_t (*Handle)(ControlObject& object);                                    // 6
    void (*Move)(ControlObject& object, Optional<int32_t> left, Optional<int32_t> top,
                 Optional<int32_t> width, Optional<int32_t> height);             // 7
    int32_t (*Width)(ControlObject& object);                                     // 8
    int32_t (*Height)(ControlObject& object);                                    // 9
    int32_t (*Left)(ControlObject& object);                                      // 10
    int32_t (*Top)(ControlObject& object);                                       // 11
    int32_t (*Enabled)(ControlObject& object, Optional<int32_t> value);          // 12
    void (*OnLeftDown)(ControlObject& object, Handler handler);                  // 13
    void (*OnLeftUp)(ControlObject& object, Handler handler);                    // 14
    void (*OnDoubleClick)(ControlObject& object, Handler handler);               // 15
    void (*OnRightDown)(ControlObject& object, Handler handler);                 // 16
    void (*OnRightUp)(ControlObject& object, Handler handler);                   // 17
    void (*OnSpareA)(ControlObject& object, Handler handler);                    // 18
    void (*OnGotFocus)(ControlObject& object, Handler handler);                  // 19
    void (*OnLostFocus)(ControlObject& object, Handler handler);                 // 20
    void (*OnKey)(ControlObject& object, Handler handler);                       // 21
    void (*OnKeyUp)(ControlObject& object, Handler handler);                     // 22
};

// Size of one table position; OperationPosition(offsetof(Table, member)) is its position.
inline constexpr std::size_t OperationSlot = sizeof(void (*)());
constexpr std::size_t OperationPosition(std::size_t offset) { return offset / OperationSlot; }

static_assert(OperationPosition(offsetof(CommonOperations, Destroy)) == 0);
static_assert(OperationPosition(offsetof(CommonOperations, Copy)) == 1);
static_assert(OperationPosition(offsetof(CommonOperations, Visible)) == 2);
static_assert(OperationPosition(offsetof(CommonOperations, Text)) == 5);
static_assert(OperationPosition(offsetof(CommonOperations, Enabled)) == 12);
static_assert(OperationPosition(offsetof(CommonOperations, OnLeftDown)) == 13);
static_assert(OperationPosition(offsetof(CommonOperations, OnKeyUp)) == 22);
static_assert(sizeof(CommonOperations) == 23 * OperationSlot);

// The seven common fields follow the table pointer, each a signed 32-bit integer. The member
// functions are thin calls through the table, so `box->Text()` runs the class's operation 5.
struct ControlObject {
    const CommonOperations* operations;
    int32_t handle;
    int32_t width;
    int32_t height;
    int32_t left;
    int32_t top;
    int32_t visible;
    int32_t id;

    void Destroy() { operations->Destroy(*this); }
    // A new object of the same class with every field copied; the caller owns it.
    ControlObject* Copy() const { return operations->Copy(*this); }
    // Without a value: 1 when the window is visible. With one: shows or hides it.
    int32_t Visible(Optional<bool> value = {}) { return operations->Visible(*this, value); }
    void SetCommonFields(int32_t left, int32_t top, int32_t width, int32_t height, int32_t visible,
                         int32_t handle, int32_t id)
    {
        operations->SetCommonFields(*this, left, top, width, height, visible, handle, id);
    }
    int32_t Exists() { return operations->Exists(*this); }
    // Without a value: the window's text (a character it holds without a GBK form reads "?").
    // With one: sets it (an empty value clears it) and returns a copy of the value.
    OwnedText Text(Optional<const char*> value = {}) { return OwnedText(operations->Text(*this, value)); }
    int32_t Handle() { return operations->Handle(*this); }
    // Omitted values are the ones last stored in the fields.
    void Move(Optional<int32_t> left = {}, Optional<int32_t> top = {}, Optional<int32_t> width = {},
              Optional<int32_t> height = {})
    {
        operations->Move(*this, left, top, width, height);
    }
    int32_t Width() { return operations->Width(*this); }
    int32_t Height() { return operations->Height(*this); }
    int32_t Left() { return operations->Left(*this); }
    int32_t Top() { return operations->Top(*this); }
    // With a value: non-zero enables, 0 disables. Returns 1 when the window is enabled afterwards.
    int32_t Enabled(Optional<int32_t> value = {}) { return operations->Enabled(*this, value); }
    void OnLeftDown(Handler handler) { operations->OnLeftDown(*this, handler); }
    void OnLeftUp(Handler handler) { operations->OnLeftUp(*this, handler); }
    void OnDoubleClick(Handler handler) { operations->OnDoubleClick(*this, handler); }
    void OnRightDown(Handler handler) { operations->OnRightDown(*this, handler); }
    void OnRightUp(Handler handler) { operations->OnRightUp(*this, handler); }
    // No message runs the spareA handler.
    void OnSpareA(Handler handler) { operations->OnSpareA(*this, handler); }
    void OnGotFocus(Handler handler) { operations->OnGotFocus(*this, handler); }
    void OnLostFocus(Handler handler) { operations->OnLostFocus(*this, handler); }
    // Run on WM_KEYDOWN.
    void OnKey(Handler handler) { operations->OnKey(*this, handler); }
    // Run on WM_KEYUP: key-up has a field of its own, so a handler runs once per keystroke.
    void OnKeyUp(Handler handler) { operations->OnKeyUp(*this, handler); }
};
static_assert(offsetof(ControlObject, handle) == 4);
static_assert(offsetof(ControlObject, id) == 28);
static_assert(sizeof(ControlObject) == 32);

// The base of each class: its own table, read as the class's table type, and a copy typed as
// the class, held here once for every class.
template <class Object, class Table>
struct ControlOf : ControlObject {
    const Table& Operations() const { return *reinterpret_cast<const Table*>(operations); }
    // A new object of the class with every field copied; the caller owns it.
    Object* Copy() const { return static_cast<Object*>(ControlObject::Copy()); }
};

// The common operations 2 to 22, and the common Destroy (clears handle, geometry and id;
// visible and the class's own fields stay).
void CommonDestroy(ControlObject& object);
int32_t CommonVisible(ControlObject& object, Optional<bool> value);
void CommonSetCommonFields(ControlObject& object, int32_t left, int32_t top, int32_t width, int32_t height,
                           int32_t visible, int32_t handle, int32_t id);
int32_t CommonExists(ControlObject& object);
TextValue CommonText(ControlObject& object, Optional<const char*> value);
int32_t CommonHandle(ControlObject& object);
void CommonMove(ControlObject& object, Optional<int32_t> left, Optional<int32_t> top, Optional<int32_t> width,
                Optional<int32_t> height);
int32_t CommonWidth(ControlObject& object);
int32_t CommonHeight(ControlObject& object);
int32_t CommonLeft(ControlObject& object);
int32_t CommonTop(ControlObject& object);
int32_t CommonEnabled(ControlObject& object, Optional<int32_t> value);
void CommonOnLeftDown(ControlObject& object, Handler handler);
void CommonOnLeftUp(ControlObject& object, Handler handler);
void CommonOnDoubleClick(ControlObject& object, Handler handler);
void CommonOnRightDown(ControlObject& object, Handler handler);
void CommonOnRightUp(ControlObject& object, Handler handler);
void CommonOnSpareA(ControlObject& object, Handler handler);
void CommonOnGotFocus(ControlObject& object, Handler handler);
void CommonOnLostFocus(ControlObject& object, Handler handler);
void CommonOnKey(ControlObject& object, Handler handler);
void CommonOnKeyUp(ControlObject& object, Handler handler);

// Positions 0 to 22 for a class: its own Destroy and Copy, then the common operations.
constexpr CommonOperations MakeCommonOperations(void (*destroy)(ControlObject&),
                                                ControlObject* (*copy)(const ControlObject&))
{
    return {destroy,           copy,          &CommonVisible,       &CommonSetCommonFields,
            &CommonExists,     &CommonText,   &CommonHandle,        &CommonMove,
            &CommonWidth,      &CommonHeight, &CommonLeft,          &CommonTop,
            &CommonEnabled,    &CommonOnLeftDown, &CommonOnLeftUp,  &CommonOnDoubleClick,
            &CommonOnRightDown, &CommonOnRightUp, &CommonOnSpareA,  &CommonOnGotFocus,
            &CommonOnLostFocus, &CommonOnKey,  &CommonOnKeyUp};
}

// A zero-filled object block of class Object with its table; the class's Construct() uses it.
template <class Object>
Object* AllocateObject(const CommonOperations& table)
{
    Object* object = new (AllocateBlock(sizeof(Object))) Object();
    object->operations = &table;
    return object;
}

// Operation 1 for class Object: a new block with every field copied, the table included.
template <class Object>
ControlObject* CopyObject(const ControlObject& object)
{
    void* block = AllocateBlock(sizeof(Object));
    std::memcpy(block, &object, sizeof(Object));
    return static_cast<Object*>(block);
}

// Frees an object block after its Destroy.
inline void ReleaseObject(ControlObject* object) { ReleaseBlock(object); }
