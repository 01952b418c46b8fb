#pragma once
// An object whose event handler fails with the given failure on every
// event it gets, for the dispatch that shows what escapes a handler.

#include <QObject>

namespace rdcalc::test {

template <class Failure>
class TFailingObject : public QObject {
public:
    bool event(QEvent*) override { throw Failure(); }
};

}  // namespace rdcalc::test
