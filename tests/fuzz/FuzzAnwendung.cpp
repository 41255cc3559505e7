// The application every libFuzzer target runs in: texts measure and outline with the
// platform's fonts, as in the program. The seed runner starts its own application instead.
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QGuiApplication app(*argc, *argv);
    return 0;
}
