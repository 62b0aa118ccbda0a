#include "ui/PointerRules.h"

// Placeholder until the pointer rules are written.
void installPointerRules(QWidget&, const QList<QWidget*>&, const QList<QWidget*>&, const QCursor&,
                         std::function<bool()>) {}
