#pragma once

#include <memory>

#include "browser/Paper.h"
#include "platform/Desktop.h"
#include "platform/PageLoader.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace cardpress {

// The real implementations of the program's services, chosen here and nowhere else: the
// system's printers plus the PDF writer, the user's registry store, the desktop's shell, the
// system clock and the program's own browser control printing through them. The dialogs, the
// settings store and the PDF writer's paper differ between the window and the batch, so the
// caller gives them.
class RealServices {
public:
    RealServices(cardpress::Dialogs& dialogs, std::unique_ptr<cardpress::Settings> settings,
                 Paper paper = Paper::Locale);
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    cardpress::Services& services() { return m_services; }

private:
    std::unique_ptr<cardpress::Settings> m_settings;
    cardpress::RegistryStore m_registry;
    std::unique_ptr<cardpress::Printers> m_printers;
    cardpress::QtShell m_shell;
    cardpress::QtCursorPosition m_cursorPosition;
    cardpress::SystemClock m_clock;
    std::unique_ptr<cardpress::PageLoader> m_browser;
    cardpress::Services m_services;
};

} // namespace cardpress
