/*
 * Cuts a line at its tabs and evaluates the four texts, or turns a wrong count into a point
 * carrying the message, so that a malformed line still gives a point.
 */
#include "batchline.h"

namespace rdcalc {

std::variant<TEntryTexts, std::string> SplitBatchLine(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    TEntryTexts texts;
    std::size_t count = 0;
    for (;;) {
        const std::size_t tab = line.find('\t');
        // Texts past the fourth are counted but not kept, for the message. An empty line counts as
        // one text, and two texts with a trailing tab as three.
        if (count < texts.size())
            texts[count] = std::string(line.substr(0, tab));
        ++count;
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    if (count != texts.size())
        return "a line holds the four texts D, TERMS, X and T separated by tabs; this one holds " +
               std::to_string(count);
    return texts;
}

TPoint EvaluateBatchLine(std::string_view line, const TRunControl& control)
{
    const auto split = SplitBatchLine(line);
    if (const auto* texts = std::get_if<TEntryTexts>(&split))
        return EvaluateEntryTexts(*texts, control);
    TPoint point;
    point.InputsRead = 0;
    point.Failure = TFailure{TFailureClass::Other, std::get<std::string>(split)};
    return point;
}

}  // namespace rdcalc
