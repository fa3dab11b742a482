#pragma once
// The user's language: Tovrin's own texts and Qt's (the message box's
// button) in it, and numbers written as it writes them.

class QLocale;

namespace tovrin::app {

// Shows and speaks every text from now on in `locale`'s language, where a
// translation of it is shipped, else in English, and writes numbers as
// `locale` does. Replaces what an earlier call installed.
void useLocale(const QLocale& locale);

} // namespace tovrin::app
