/*
 * Ends a message with a full stop, comparing bytes unsigned so that UTF-8 letters count.
 */
#include "model/report_text.h"

namespace hopfield {

std::string reportText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

}  // namespace hopfield
