#pragma once

namespace cardpress {

// Qt keeps per-session files in the user's runtime folder (XDG_RUNTIME_DIR). A session
// without one (a login over ssh, a cron job, su) gets a folder of the user's inside the
// private temporary folder, open to the user only; when even that cannot be had, Qt's own
// fallback stays and the conversion reports the temporary folder's fault itself. Call before
// the application object exists.
void provideRuntimeFolder();

} // namespace cardpress
