// The headers most of our sources include, parsed once per target instead of once per source when
// the build precompiles them (TOLVA_PRECOMPILE_HEADERS). A Qt module's headers are taken only when
// the target sees that module, so a layer without Qt (or without widgets) gets none of them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#if __has_include(<QString>)
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#endif

#if __has_include(<QPainter>)
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#endif

#if __has_include(<QWidget>)
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#endif

#if __has_include(<QTest>)
#include <QSignalSpy>
#include <QTest>
#endif
