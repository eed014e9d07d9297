#pragma once
// The maker's strip along the bottom of a results or report window, read
// from the window itself: its height in twips, its place against the
// window's bottom edge and the rule above it, the maker's small 16 × 16 logo
// and the maker's name in bold 8.25-point sans-serif.
#include "platform/Twips.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace prueba {

// The strip's small logo (Image1): the 16 × 16 picture shown at its own size,
// inside the strip and left of the maker's name.
inline void ComprobarLogoFranja(const QWidget *franja)
{
    const auto *logo = franja->findChild<QLabel *>(QStringLiteral("Image1"));
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->pixmap().width(), 16);
    EXPECT_EQ(logo->pixmap().height(), 16);
    EXPECT_EQ(logo->width(), 16);
    EXPECT_EQ(logo->height(), 16);
    EXPECT_TRUE(franja->rect().contains(logo->geometry())) << franja->height();
    const auto *nombre = franja->findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_TRUE(nombre);
    EXPECT_GT(nombre->x(), logo->geometry().right());
}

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

    ComprobarLogoFranja(franja);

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
