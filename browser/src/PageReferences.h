#pragma once

#include <QString>
#include <QStringView>

namespace cardpress {

// The text with its character references decoded as a browser reads them: the named ones
// the program writes (&amp; &lt; &gt; &quot; and a few common others) and numeric ones
// (&#39; &#x41;). Anything else that starts with '&' stays as written.
QString decodeCharacterReferences(QStringView text);

} // namespace cardpress
