#pragma once
// The fields of the compute command: four entry fields, read in this order,
// and seven result fields, written in this order (Edit1 to Edit4 and Edit5
// to Edit11 of the window).

#include <array>
#include <string>

namespace rdcalc {

enum class TEntryField { D, TermCount, X, T };
constexpr int kEntryFieldCount = 4;

enum class TResultField { N, Nt, Nx, Nxx, Rhs, Residual, RelativeResidual };
constexpr int kResultFieldCount = 7;

constexpr std::array<TEntryField, kEntryFieldCount> kEntryFields = {TEntryField::D, TEntryField::TermCount,
                                                                    TEntryField::X, TEntryField::T};
constexpr std::array<TResultField, kResultFieldCount> kResultFields = {TResultField::N,
                                                                       TResultField::Nt,
                                                                       TResultField::Nx,
                                                                       TResultField::Nxx,
                                                                       TResultField::Rhs,
                                                                       TResultField::Residual,
                                                                       TResultField::RelativeResidual};

using TEntryTexts = std::array<std::string, kEntryFieldCount>;
using TResultTexts = std::array<std::string, kResultFieldCount>;

// The eleven fields as the compute command reads and writes them; where
// their texts are kept is the implementation's (plain texts, a window's
// edit fields). The one rule between them: a new text in an entry field
// empties the result fields, in their order, so that what they show
// always belongs to the entries shown. Each implementation runs
// ClearResults whenever the text of one of its entry fields changes, by
// SetEntry or any other way it has of changing.
class TFields {
public:
    virtual ~TFields() = default;
    virtual TEntryTexts Entries() const = 0;
    // Setting the text a field holds does nothing.
    virtual void SetEntry(TEntryField field, const std::string& text) = 0;
    virtual void SetResult(TResultField field, const std::string& text) = 0;

    // Empties the result fields in their order.
    void ClearResults()
    {
        for (const TResultField field : kResultFields)
            SetResult(field, "");
    }
};

// Where a field stands among the texts of its kind.
constexpr std::size_t FieldIndex(TEntryField field)
{
    return static_cast<std::size_t>(field);
}
constexpr std::size_t FieldIndex(TResultField field)
{
    return static_cast<std::size_t>(field);
}

}  // namespace rdcalc
