#include "shell/forms.h"

Forms& App() {
    static Forms forms;
    return forms;
}
