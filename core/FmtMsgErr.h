#pragma once

#include <QString>
#include <QVariantList>

// Formats a message: "%l" becomes a line break, the text is trimmed, the
// arguments are substituted ("%s", "%d", "%f", "%.2f", "%%" ...) and a final
// full stop is added unless the text ends in ! . : ? (a final '^' asks for
// none and is removed). The texts the use cases hand to a front end are
// formatted with it, as the message dialogs format theirs.
QString FmtMsgErr(const QString& formato, const QVariantList& argumentos = {});
