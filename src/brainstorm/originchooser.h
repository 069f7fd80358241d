#pragma once

#include <string>

class QComboBox;

namespace pelvan {

// The origin choosers of the brainstorm window and Setup hold "Any" and the
// origins installed now. An origin that is not installed draws as "Any", and
// so shows as "Any".
void listOrigins(QComboBox& chooser, const std::string& chosen);
void showOrigin(QComboBox& chooser, const std::string& chosen);

} // namespace pelvan
