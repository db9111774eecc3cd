#pragma once

// The account pages on a shown navigator against the fake server, driven like a user with the
// test kit's helpers.
#include "kit/ortam.h"

#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/widgets/textbox.widget.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace cariortam {

using namespace testortam;

inline std::string s(const QString& q) { return q.toStdString(); }

class CariOrtami : public testortam::Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        nav->resize(1000, 760);
        if (auto* bar = ShowDialogs::instance().currentSnackBar()) bar->ayril();
    }

    // A form field of the last (or the sira-th) request that reached the path.
    std::string alan(const std::string& path, const std::string& ad, int sira = -1) const
    {
        const auto r = server.requests(path);
        if (r.empty()) return "<istek yok>";
        return (sira < 0 ? r.back() : r.at(sira)).field(ad);
    }
};

}  // namespace cariortam
