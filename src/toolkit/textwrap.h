#pragma once
// Breaking a text into lines at blanks, as labels and the plain message
// box show it.

#include <QFontMetricsF>
#include <QString>

namespace rdcalc {

// Breaks every line of the text at blanks so that each is at most the
// given width wide; the blanks at a break go. A word wider than the width
// keeps a line of its own.
QString WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace rdcalc
