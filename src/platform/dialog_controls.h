#pragma once

#include <QRect>

#include "platform/dialog_template.h"

class QWidget;

namespace pw {

// The widget of one template control, made in `parent` at `rect` (pixels), with the template's
// styles, limits and filters applied. Hidden when its template says so.
QWidget* make_control(const ControlTemplate& control, QRect rect, QWidget* parent);

// Whether typing into the control is what it is for (the dialog then raises the input panel).
bool takes_typed_input(ControlKind kind);

}  // namespace pw
