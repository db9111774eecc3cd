#pragma once

// A list page with nothing to search by: the search box is gone, not hidden, so the refresh
// keeps its place at the right end of the row rather than standing alone in its middle.

#include "library/kit/liste.sayfasi.h"

#include <gtest/gtest.h>

#include <QPoint>

inline void aramasizYenileSagda(ListeSayfasiTabani* s)
{
    ASSERT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
    EXPECT_EQ(s->aramaKutusu(), nullptr);
    QWidget* yenile = s->yenileButonu();
    ASSERT_TRUE(yenile && yenile->isVisible());
    const int sag = s->mapToGlobal(QPoint(s->width(), 0)).x();
    const int yenileSag = yenile->mapToGlobal(QPoint(yenile->width(), 0)).x();
    EXPECT_GT(yenileSag, sag - s->width() / 4) << "page right " << sag << ", refresh right " << yenileSag;
}
