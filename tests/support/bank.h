#pragma once

#include "app/app.h"

namespace testing_support {

// The bank compiled into the app, loaded once for all tests.
inline const content::Bank& bank()
{
    static const content::Bank loaded = app::loadEmbeddedBank();
    return loaded;
}

} // namespace testing_support
