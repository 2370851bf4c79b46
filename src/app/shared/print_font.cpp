#include "app/shared/print_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QtEndian>
#include <cstring>

#include "app/shared/window_font.h"

namespace vamcalc {

namespace {

// Same length as the family it replaces, so that the name table keeps its
// layout; UTF-16 big-endian as the font stores it.
const QByteArray kWindowFamily("\0V\0a\0z\0i\0r\0m\0a\0t\0n\0 \0U\0I", 24);
const QByteArray kPrintFamily("\0V\0a\0z\0i\0r\0m\0a\0t\0n\0P\0D\0F", 24);

struct Table {
  qsizetype offset = 0;
  qsizetype length = 0;
};

quint16 U16(const QByteArray& font, qsizetype at) {
  return qFromBigEndian<quint16>(font.constData() + at);
}

// Where the table `tag` lies in `font`; a length of 0 when it has none or
// it runs past the end.
Table FindTable(const QByteArray& font, const char (&tag)[5]) {
  if (font.size() < 12) {
    return {};
  }
  const int count = U16(font, 4);
  for (int i = 0; i < count && 12 + 16 * (i + 1) <= font.size(); ++i) {
    const qsizetype record = 12 + 16 * i;
    if (std::memcmp(font.constData() + record, tag, 4) != 0) {
      continue;
    }
    const qsizetype offset = qFromBigEndian<quint32>(font.constData() + record + 8);
    const qsizetype length = qFromBigEndian<quint32>(font.constData() + record + 12);
    return offset + length <= font.size() ? Table{offset, length} : Table{};
  }
  return {};
}

// Empties the lookup list of every "calt" feature of the GSUB table at
// `gsub`. Returns how many it emptied.
int EmptyContextualAlternates(QByteArray& font, Table gsub) {
  if (gsub.length < 10) {
    return 0;
  }
  const qsizetype list = gsub.offset + U16(font, gsub.offset + 6);
  const qsizetype end = gsub.offset + gsub.length;
  if (list + 2 > end) {
    return 0;
  }
  int emptied = 0;
  const int count = U16(font, list);
  for (int i = 0; i < count && list + 2 + 6 * (i + 1) <= end; ++i) {
    const qsizetype record = list + 2 + 6 * i;
    const qsizetype feature = list + U16(font, record + 4);
    if (std::memcmp(font.constData() + record, "calt", 4) == 0 &&
        feature + 4 <= end) {
      qToBigEndian<quint16>(0, font.data() + feature + 2);
      ++emptied;
    }
  }
  return emptied;
}

}  // namespace

QByteArray WithoutContextualAlternates(QByteArray font) {
  const Table gsub = FindTable(font, "GSUB");
  const Table name = FindTable(font, "name");
  const QByteArray names = font.mid(name.offset, name.length);
  if (name.length == 0 || !names.contains(kWindowFamily)) {
    return font;
  }
  QByteArray changed = font;
  if (EmptyContextualAlternates(changed, gsub) == 0) {
    return font;
  }
  changed.replace(name.offset, name.length,
                  QByteArray(names).replace(kWindowFamily, kPrintFamily));
  return changed;
}

QFont PrintFont(double points) {
  // Qt's PDF writer tells readers which text each glyph stands for by
  // looking the glyph up in the font's character map, and the alternates
  // that "calt" picks (a longer initial teh before alef, among others) are
  // in no character's entry, so copied text lost those letters. Qt 6.4
  // cannot switch a feature off for one QFont, hence a copy of the font.
  static const QString family = [] {
    QFile file(BuiltInFontFile());
    const QByteArray font = file.open(QIODevice::ReadOnly)
                                ? WithoutContextualAlternates(file.readAll())
                                : QByteArray();
    const QStringList families = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFontFromData(font));
    return families.isEmpty() ? QString() : families.front();
  }();
  QFont font(family);
  font.setPointSizeF(points);
  return font;
}

}  // namespace vamcalc
