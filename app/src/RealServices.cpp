/*
 * Builds the real services in dependency order: the printers need the registry store, the browser
 * control needs the printers, the registry, the dialogs and the paper, and the Services bundle
 * refers to all of them.
 */
#include "RealServices.h"

#include "browser/DocumentPageLoader.h"
#include "platform/FileMemory.h"
#include "platform/TextCodecs.h"

namespace cardpress {

// Members are initialised in their declaration order in the header, not in this list. m_registry
// comes before m_printers, and both come before m_browser and m_services, so each reference handed
// on is to an object already built. Reordering those members would pass references to objects not
// yet constructed.
RealServices::RealServices(cardpress::Dialogs& dialogs,
                           std::unique_ptr<cardpress::Settings> settings, Paper paper)
    : m_settings(std::move(settings)), m_printers(cardpress::makeSystemPrinters(m_registry)),
      m_browser(cardpress::makeDocumentPageLoader(*m_printers, m_registry, dialogs, paper)),
      m_services{.dialogs = dialogs,
                 .settings = *m_settings,
                 .printers = *m_printers,
                 .registry = m_registry,
                 .shell = m_shell,
                 .cursorPosition = m_cursorPosition,
                 .clock = m_clock,
                 .browser = *m_browser,
                 .fileMemory = cardpress::fileMemory(),
                 .charsets = cardpress::textCodecs()} {}

} // namespace cardpress
