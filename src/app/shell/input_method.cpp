// The input-method switch of a screen: platform/input_method.h keeps its boxes out of the input
// method or gives them back as the focus moves.
#include "app/shell/form_title.h"
#include "platform/input_method.h"

void sbIME_Korean(QWidget* window) { platform::setAlphanumericInput(window, false); }

void sbIME_English(QWidget* window) { platform::setAlphanumericInput(window, true); }
