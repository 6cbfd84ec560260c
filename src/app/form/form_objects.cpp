// The form's objects, their construction and their destruction, in one order kept in one list.
#include "app/form/form_objects.h"

#include "app/form/lifecycle_watch.h"

// class, variable: the construction order, which is also the destruction order.
#define FORM_OBJECTS(X)            \
    X(Window, MainWindow)          \
    X(EditBox, NameListBox)        \
    X(Label, SurnameLabel)         \
    X(EditBox, SurnameBox)         \
    X(RadioButton, MaleRadio)      \
    X(RadioButton, FemaleRadio)    \
    X(Label, CountLabel)           \
    X(EditBox, CountBox)           \
    X(PushButton, ClearButton)     \
    X(PushButton, GenerateButton)  \
    X(PushButton, CopyButton)      \
    X(PushButton, ExitButton)      \
    X(WebBrowserBox, BrowserPanel)

#define DEFINE_OBJECT(Class, variable) Class* variable;
FORM_OBJECTS(DEFINE_OBJECT)
#undef DEFINE_OBJECT

#define COUNT_OBJECT(Class, variable) +1
static_assert(0 FORM_OBJECTS(COUNT_OBJECT) == FormObjectCount);
#undef COUNT_OBJECT

namespace {

template <class Object>
void DestroyObject(Object*& object, const char* name)
{
    object->Destroy();
    ReleaseObject(object);
    object = nullptr;
    ReportLifecycleStep(LifecycleStep::ObjectDestroyed, name);
}

}  // namespace

void ConstructFormObjects()
{
#define CONSTRUCT_OBJECT(Class, variable) \
    variable = Class::Construct();        \
    ReportLifecycleStep(LifecycleStep::ObjectConstructed, #variable);
    FORM_OBJECTS(CONSTRUCT_OBJECT)
#undef CONSTRUCT_OBJECT
}

void DestroyFormObjects()
{
#define DESTROY_OBJECT(Class, variable) DestroyObject(variable, #variable);
    FORM_OBJECTS(DESTROY_OBJECT)
#undef DESTROY_OBJECT
}
