/*
 * Turns a status code into a message: fixed words for three codes, else the code's four bytes in
 * quotes, or its decimal number.
 */
#include "type/QozOsStatus.h"

#include "base/ModuleDetails.h"
#include "base/Strings.h"

#include <algorithm>

using namespace qoz;

QOZ_MODULE_DETAILS(QozOsStatus, R"({ "title" : "QozOsStatus", "dependencies" : [ "CoreFoundation.framework" ] })");

char *QozOsStatus_getText(int32_t status)
{
    switch (status) {
    case QozOsStatus_NoError:
        return copyString("(no error)");
    case QozOsStatus_BadFileName:
        return copyString("Bad file name");
    case QozOsStatus_FileNotFound:
        return copyString("File not found");
    }

    std::string code;
    // The highest byte comes first, so 0x666D743F gives 'fmt?'. The bytes of -50 are not
    // printable, so it gives -50.
    for (int shift : {24, 16, 8, 0})
        code += static_cast<char>(status >> shift);
    const bool isPrintable = std::ranges::all_of(code, [](char c) { return c >= ' ' && c <= '~'; });
    return copyString(isPrintable ? "'" + code + "'" : std::to_string(status));
}
