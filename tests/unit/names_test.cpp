/*
 * Builds the app in a test harness and looks up handler names in its handler table. Each name on a
 * fixed list must give a handler, and four names that are not on it must give null. No handler is
 * run here; only the result of the lookup counts.
 */
#include "harness.h"

namespace {

// Outside checks drive the app by these handler names, so each must exist exactly as written.
TEST(HandlerNamesTest, everyNamedHandlerExists)
{
    // Zero padding is part of a name: mulaigeo06 has a leading zero, mulaigeo1 has none.
    const char* const names[] = { "hit", "paketun", "paketusbn", "paket01", "paket02", "paket2013",
        "paket2006", "mulai_geografi01", "mulai_geografi02", "mulai_geografi13", "mulai_geografi06",
        "yakeluar1", "yakeluar10", "yakeluar11", "yakeluar22", "yakeluar23", "yakeluar28",
        "yakeluar29", "yakeluar40", "yakeluar41", "yakeluar54", "yakeluar60", "yakeluar63",
        "yakeluar69", "tidakkeluar1", "tidakkeluar10", "tidakkeluar11", "tidakkeluar22",
        "tidakkeluar23", "tidakkeluar28", "tidakkeluar29", "tidakkeluar40", "tidakkeluar41",
        "tidakkeluar54", "tidakkeluar60", "tidakkeluar63", "tidakkeluar69", "stopit5", "stopit11",
        "stopit14", "stopit20", "kembali5", "kembali11", "kembali0", "kembali20", "tetaplanjutkan5",
        "tetaplanjutkan11", "tetaplanjutkan0", "tetaplanjutkan20", "waktuhabis5", "waktuhabis11",
        "waktuhabis14", "waktuhabis20", "lihatskor9", "lihatskor21", "lihatskor27", "lihatskor39",
        "ulangilagi5", "ulangilagi11", "ulangilagi14", "ulangilagi20", "mulaiulangigeo1",
        "mulaiulangigeo2", "mulaiulangigeo13", "mulaiulangigeo06", "kuncijawabangeo",
        "kuncijawabangeo2", "kuncijawabangeo13", "kuncijawabangeo06", "lanjut41", "lanjut45",
        "lanjutgeo41", "lanjutgeo45", "goback", "lanjutframe", "balikframe", "muncul", "hit1",
        "exita", "exit2", "paket1", "paket2", "usbnk2013", "usbnk2006", "yageo1", "yageo2",
        "yageo13", "yageo06", "tidakgeo1", "tidakgeo2", "tidakgeo13", "tidakgeo06", "yakeluarindo1",
        "tidakkeluarindo1", "mulaigeo1", "mulaigeo2", "mulaigeo13", "mulaigeo06", "j1a_geo",
        "j50e_geo", "j12c_geo2", "j50a_geo2", "j1e_geo13", "j40d_geo13", "j40e_geo06" };
    testing_support::AppHarness h;
    for (const char* name : names)
        EXPECT_NE(h.app.handlers().find(name), nullptr) << name;
    // Near misses show that a lookup can fail and where the numbering ends: j50e_geo is listed but
    // 51 is refused, j40d_geo13 is listed but 41 is refused, and lanjut45 is the last of its run.
    // The list has stopit14 but kembali0, so kembali14 is refused too.
    for (const char* name : { "j51a_geo", "j41a_geo13", "lanjut46", "kembali14" })
        EXPECT_EQ(h.app.handlers().find(name), nullptr) << name;
}

} // namespace
