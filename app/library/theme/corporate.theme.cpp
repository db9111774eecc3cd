#include "library/theme/corporate.theme.h"
#include "library/theme/tema.cizim.h"

#include <QFont>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>

namespace {

QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

QString rgba(const QColor& c, double alpha)
{
    return ::Tema::rgba(c, alpha);
}

}  // namespace

CorporateTheme::Tema CorporateTheme::lightTheme()
{
    Tema t;
    QPalette& p = t.palette;
    const QColor onSurface(0x1B, 0x1B, 0x21);
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, onSurface);
    p.setColor(QPalette::Base, card);
    p.setColor(QPalette::AlternateBase, QColor(0xFA, 0xFA, 0xFC));
    p.setColor(QPalette::Text, tableText);
    p.setColor(QPalette::PlaceholderText, label);
    p.setColor(QPalette::Button, card);
    p.setColor(QPalette::ButtonText, primary);
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, secondary);
    p.setColor(QPalette::ToolTipBase, ::Tema::Palet::koyuGri);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, border);
    p.setColor(QPalette::Mid, QColor(0xBD, 0xBD, 0xBD));
    p.setColor(QPalette::Dark, label);
    p.setColor(QPalette::Shadow, QColor(0, 0, 0, 60));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x9E, 0x9E, 0x9E));
    }

    namespace P = ::Tema::Palet;
    const QString pr = hex(P::birincil);
    // Roles ("rol" property) a page gives its controls instead of a style sheet of its own. The
    // app bars are matched by their names: a rule on every QWidget with a property asks each
    // widget of every page for that property at every polish (2 M instructions before the login
    // page is up). A drop-down opens as a list under its box (combobox-popup: 0): the form laid
    // over the box was sized before its focus border and hid its last entry behind a scroll arrow.
    // Its arrow is the theme's own (the secondary and the disabled colour, in resources/tema):
    // left to the base style, it came with a bevelled button drawn over the box's right border.
    t.styleSheet = QStringLiteral(R"(
#appBar, #birakmaYeri { background: %1; color: white; }
#appBar QLabel { color: white; background: transparent; }
QLabel[rol="appBarBaslik"] { color: white; font-size: 18px; font-weight: 600; letter-spacing: 0.5px; }
#appBar QLabel[rol="appBarAltBaslik"] { color: rgba(255, 255, 255, 0.8); font-size: 12px; }
QFrame[rol="kart"] { background: white; border: 1px solid %2; border-radius: 4px; margin: 0px; }
QFrame[rol="ayirici"] { background: %2; border: none; min-height: 1px; max-height: 1px; }
QScrollArea[rol="ince"] { background: white; border: none; }
QScrollBar[rol="ince"]:vertical { background: transparent; width: 6px; margin: 2px 0px; }
QScrollBar[rol="ince"]::handle:vertical { background: %18; border-radius: 3px; min-height: 32px; }
QScrollBar[rol="ince"]::handle:vertical:hover { background: %19; }
QScrollBar[rol="ince"]::add-line:vertical, QScrollBar[rol="ince"]::sub-line:vertical { height: 0px; }
QScrollBar[rol="ince"]::add-page:vertical, QScrollBar[rol="ince"]::sub-page:vertical { background: transparent; }
QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox, QDateEdit {
  background: white; border: 1px solid %2; border-radius: 4px; padding: 13px 15px; color: %4;
  selection-background-color: %1; selection-color: white; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus {
  border: 2px solid %1; padding: 12px 14px; }
QLineEdit:disabled, QComboBox:disabled { color: %8; }
QLineEdit { lineedit-password-character: 8226; }
QComboBox { combobox-popup: 0; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 32px; border: none; background: transparent; }
QComboBox::down-arrow { image: url(:/tema/acilir.svg); width: 24px; height: 24px; }
QComboBox::down-arrow:disabled { image: url(:/tema/acilir.kapali.svg); }
QComboBox QAbstractItemView { border: 1px solid %2; }
QLineEdit[kutuIci="true"], QPlainTextEdit[kutuIci="true"], QLineEdit[kutuIci="true"]:focus, QPlainTextEdit[kutuIci="true"]:focus,
QLineEdit[kutuIci="true"][hatali="true"], QLineEdit[kutuIci="true"][hatali="true"]:focus {
  border: none; background: transparent; padding: 0; margin: 0; font-size: 16px; color: %4; }
QLineEdit[rol="kompakt"] { padding: 4px 8px; border-radius: 6px; }
QLineEdit[rol="kompakt"]:focus { padding: 3px 7px; }
QLineEdit[hatali="true"] { border: 1px solid %9; }
QLineEdit[hatali="true"]:focus { border: 2px solid %9; }
QLabel[rol="etiket"] { color: %3; }
QLabel[rol="alanEtiketi"] { color: %3; font-size: 13px; }
QLabel[rol="aciklama"] { color: %3; font-size: 12px; }
QLabel[rol="hata"] { color: %9; font-size: 12px; }
QLabel[rol="formHatasi"] { color: %9; background: %12; border-radius: 8px; padding: 8px 12px; }
QLabel[rol="dialogBasligi"] { color: %4; font-size: 20px; }
QLabel[rol="ikonKutusu"] { background: %6; border-radius: 10px; }
QPushButton { background: %1; color: white; border: none; border-radius: 4px; padding: 12px 24px; font-weight: 500; }
QPushButton:hover { background: %10; }
QPushButton:pressed { background: %11; }
QPushButton:disabled { background: %2; color: %8; }
QPushButton:focus { border: 2px solid %14; padding: 10px 22px; }
QToolButton:focus { background: %6; border: none; border-radius: 6px; }
QPushButton[rol="outlined"] { background: transparent; color: %1; border: 1px solid %1; }
QPushButton[rol="outlined"]:hover { background: %5; }
QPushButton[rol="outlined"]:focus { border: 2px solid %1; padding: 11px 23px; }
QPushButton[rol="text"] { background: transparent; color: %1; padding: 10px 12px; border-radius: 20px; font-weight: 400; }
QPushButton[rol="text"]:hover { background: %5; }
QPushButton[rol="text"]:focus { background: %6; border: none; padding: 10px 12px; }
QPushButton[rol="text"]:disabled { background: transparent; color: %8; }
QPushButton[rol="yikici"] { background: %9; color: white; }
QPushButton[rol="yikici"]:hover { background: %13; }
QPushButton[rol="tonal"] { background: %14; color: %1; border-radius: 16px; padding: 10px 20px; }
QPushButton[rol="tonal"]:hover { background: %15; }
QPushButton[rol="tonal"]:focus { border: 2px solid %1; padding: 8px 18px; }
QPushButton[rol="fab"] { background: %1; color: white; border-radius: 16px; padding: 16px 20px; font-weight: 600; }
QPushButton[rol="fab"]:hover { background: %10; }
QPushButton[rol="fab"]:focus { border: 2px solid %14; padding: 14px 18px; }
QPushButton[rol="outlined"]:disabled { background: transparent; color: %8; border-color: %2; }
QPushButton[rol="yikici"]:disabled, QPushButton[rol="tonal"]:disabled, QPushButton[rol="fab"]:disabled { background: %2; color: %8; }
QPushButton[rol="segment"] { background: white; color: %1; border: 1px solid %16; border-radius: 0; padding: 8px 10px; }
QPushButton[rol="segment"]:checked { background: %14; }
QPushButton[rol="segment"]:hover { background: %5; }
QPushButton[rol="segment"]:checked:hover { background: %15; }
QPushButton[rol="segment"]:focus { border: 2px solid %1; padding: 7px 9px; }
QPushButton[rol="segment"]:disabled { color: %8; }
QPushButton[rol="segment"][konum="ilk"] { border-top-left-radius: 16px; border-bottom-left-radius: 16px; }
QPushButton[rol="segment"][konum="son"] { border-top-right-radius: 16px; border-bottom-right-radius: 16px; }
QPushButton[rol="segment"][konum="tek"] { border-radius: 16px; }
QPushButton[rol="cip"] { background: white; color: %4; border: 1px solid %16; border-radius: 8px; padding: 6px 12px; font-weight: 400; }
QPushButton[rol="cip"]:checked { background: %14; color: %1; border-color: %14; }
QPushButton[rol="cip"]:hover { background: %5; }
QPushButton[rol="cip"]:focus { border: 2px solid %1; padding: 5px 11px; }
QPushButton[rol="cip"]:disabled { color: %8; border-color: %2; }
QPushButton[rol="cip"]:checked:disabled { background: %2; color: %3; }
QPushButton[rol="secici"] { background: white; color: %4; border: 1px solid %2; border-radius: 4px; padding: 13px 15px;
  text-align: left; font-weight: 400; }
QPushButton[rol="secici"][bos="true"] { color: %3; }
QPushButton[rol="secici"]:focus { border: 2px solid %1; padding: 12px 14px; }
QPushButton[rol="secici"]:disabled { background: white; color: %8; }
QTabBar::tab { background: transparent; color: %3; font-size: 14px; font-weight: 400; padding: 12px 16px;
  border: none; border-bottom: 3px solid transparent; }
QTabBar::tab:selected { color: %1; font-weight: 600; border-bottom: 3px solid %1; }
QTableView, QTableWidget { background: white; color: %4; font-size: 13px; gridline-color: %2; border: none; }
QHeaderView::section { background: %7; color: %4; font-size: 13px; font-weight: 600; border: none;
  border-bottom: 1px solid %2; padding: 8px 12px; }
QListView, QTreeView { background: white; color: %4; border: none; }
QAbstractScrollArea[rol="saydam"] { background: transparent; }
QListView::item { padding: 4px 16px; }
QToolTip { color: white; background: %17; border: none; padding: 4px 8px; }
)")
                       .arg(pr, hex(P::kenar), hex(P::ikincil), hex(P::metin), rgba(P::birincil, 0.08),
                            rgba(P::birincil, 0.12), rgba(P::birincil, 0.05), hex(P::soluk), hex(P::tehlike))
                       .arg(hex(P::birincilAcik), hex(P::birincilKoyu), rgba(P::tehlike, 0.08),
                            hex(QColor(P::tehlike).darker(115)), hex(P::secim), hex(P::secimKoyu), hex(P::dugmeKenar),
                            hex(P::koyuGri))
                       .arg(QStringLiteral("rgba(0, 0, 0, 60)"), QStringLiteral("rgba(0, 0, 0, 100)"));
    return t;
}

void CorporateTheme::apply(QApplication& app)
{
    if (auto* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    const Tema t = lightTheme();
    app.setPalette(t.palette);
    app.setStyleSheet(t.styleSheet);
    // Where the platform gives only fontconfig's generic "Sans Serif", the face is named: Qt
    // resolves that alias again for every size it loads (a second engine and a search of the
    // fallbacks each time, about 0.25 M instructions a size at start-up). DejaVu Sans is what the
    // alias gives on the systems the program targets and holds every Turkish letter and ₺; where
    // it is missing, fontconfig's substitutes for it answer. Only one family is named: a second
    // one is a fallback Qt sets up for every size as well, and asking the database first costs
    // more than it saves.
    QFont yazi = app.font();
    if (yazi.family() == QLatin1String("Sans Serif")) {
        yazi.setFamily(QStringLiteral("DejaVu Sans"));
        app.setFont(yazi);
    }
}

QString CorporateTheme::statusBadge()
{
    return QStringLiteral("background: %1; border: 1px solid %2; border-radius: 4px;")
        .arg(rgba(grey, 0.10), rgba(grey, 0.30));
}

void CorporateTheme::paintStatusBadge(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill(grey);
    fill.setAlphaF(0.10);
    QColor line(grey);
    line.setAlphaF(0.30);
    painter.setPen(QPen(line, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.restore();
}
