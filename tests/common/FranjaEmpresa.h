#pragma once
// The maker's strip along the bottom of a results or report window, read
// from the window itself: its height in twips, its place against the
// window's bottom edge and the rule above it, and the maker's name in bold
// 8.25-point sans-serif.
#include "platform/Twips.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace prueba {

inline void ComprobarFranjaEmpresa(const QWidget *ventana, int altoTwips)
{
    const auto *franja = ventana->findChild<QWidget *>(QStringLiteral("picInfoComercial"));
    ASSERT_TRUE(franja) << ventana->objectName().toStdString();
    EXPECT_EQ(PixelesATwips(franja->height()), altoTwips) << ventana->objectName().toStdString();
    // Its layout reads that height: the strip ends at the bottom edge and
    // the rule lies 10 twips above it.
    EXPECT_EQ(franja->geometry().bottom() + 1, ventana->height());
    const auto *linea = ventana->findChild<QFrame *>(QStringLiteral("Line1"));
    ASSERT_TRUE(linea);
    EXPECT_NEAR(PixelesATwips(linea->geometry().center().y()), PixelesATwips(franja->y()) - 10, 15);

    const auto *nombre = franja->findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_TRUE(nombre);
    EXPECT_TRUE(nombre->font().bold());
    EXPECT_DOUBLE_EQ(nombre->font().pointSizeF(), 8.25);
    EXPECT_EQ(nombre->font().family(), QStringLiteral("Arial"));
    // The two contact lines fit inside the strip.
    for (const char *n : {"Label2", "Label3"}) {
        const auto *l = franja->findChild<QLabel *>(QString::fromLatin1(n));
        ASSERT_TRUE(l);
        EXPECT_LE(l->geometry().bottom(), franja->height()) << n;
    }
}

}  // namespace prueba
