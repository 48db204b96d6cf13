#pragma once

// The window tables give every position and size in twips, 1/1440 inch. Qt lays out in
// device-independent pixels, 96 to the inch at 100 %, and scales those to the display, so one
// pixel is 15 twips. Only whole pixels are allowed: a value that is not one fails to compile.

#include <QRect>
#include <QSize>

consteval int twips(int value)
{
    if (value % 15 != 0)
        throw "a twips value must be a whole number of pixels";
    return value / 15;
}

consteval QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

consteval QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}
