#include "division/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr char Cp1252Name[] = "windows-1252";
}

QString FromCp1252(std::string_view bytes) {
    QStringDecoder decoder(Cp1252Name);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool ToCp1252(const QString& text, std::string& bytes) {
    QStringEncoder encoder(Cp1252Name, QStringConverter::Flag::Stateless);
    QByteArray encoded = encoder.encode(text);
    if (encoder.hasError()) return false;
    bytes.assign(encoded.constData(), static_cast<size_t>(encoded.size()));
    return true;
}

bool FitsCp1252(const QString& text) {
    std::string bytes;
    return ToCp1252(text, bytes);
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    return FromCp1252(bytes).toStdString();
}
