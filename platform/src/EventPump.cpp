/*
 * Lets queued window events run, but only once an application object exists.
 */
#include "platform/EventPump.h"

#include <QCoreApplication>

namespace cardpress {

void pumpEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace cardpress
