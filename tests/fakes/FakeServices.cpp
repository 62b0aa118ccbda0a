/*
 * Settings writes are recorded and then passed on to the memory store. The Services bundle is
 * built over the fakes, with any given replacement taking the place of its fake.
 */
#include "FakeServices.h"
#include "platform/TextCodecs.h"

namespace cardpress::testing_support {

void RecordingSettings::write(const std::string& key, const std::string& value) {
    m_writes.emplace_back(key, value);
    MemorySettings::write(key, value);
}

std::vector<std::string> RecordingSettings::writesOf(const std::string& key) const {
    std::vector<std::string> values;
    for (const auto& [writtenKey, value] : m_writes) {
        if (writtenKey == key)
            values.push_back(value);
    }
    return values;
}

FakeServices::FakeServices(std::string folder)
    : dir(std::move(folder)), registry(dir + "/registry.ini") {}

cardpress::Services FakeServices::servicesWith(cardpress::PageLoader& browser,
                                               const ServiceReplacements& replacements) {
    // Each replacement is used when its pointer is non-null; file memory otherwise falls back to
    // new/delete, and charsets always come from textCodecs().
    return {.dialogs = replacements.dialogs ? *replacements.dialogs : dialogs,
            .settings = settings,
            .printers = printers,
            .registry = registry,
            .shell = shell,
            .cursorPosition = cursorPosition,
            .clock = replacements.clock ? *replacements.clock : clock,
            .browser = browser,
            .fileMemory = replacements.fileMemory ? *replacements.fileMemory
                                                  : *std::pmr::new_delete_resource(),
            .charsets = cardpress::textCodecs()};
}

} // namespace cardpress::testing_support
