#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

// The app bar of a page pushed over another: a back arrow that closes the page's route and the
// title as plain text on one line (a long one cut with an ellipsis, whole under the pointer), with
// a smaller line under it (`altBaslik`, hidden while empty). Actions go to the right through `duzen`.
struct SayfaAppBar {
    QWidget* bar = nullptr;
    QLabel* baslik = nullptr;
    QLabel* altBaslik = nullptr;
    QHBoxLayout* duzen = nullptr;
};

SayfaAppBar sayfaAppBar(const QString& baslik, QWidget* sayfa);
