#pragma once

namespace cardpress {

// The paper the PDF writer lays its pages on: the one customary where the user's locale
// applies, or one chosen for the run.
enum class Paper { Locale, A4, Letter };

} // namespace cardpress
