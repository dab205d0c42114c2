/*
 * Stores picked colours; LightMode decides which fields a main pick reaches beyond fillColor.
 */
#include "ScreenLight.h"

void ScreenLight::pickMain(QRgb c)
{
    fillColor = c;
    if (LightMode != 1)
        Color = c;
    if (LightMode == 0)
        Color1 = c;
    if (LightMode == 20)
        PrimaryColor = c;
}

void ScreenLight::pickSecond(QRgb c)
{
    Color1 = c;
    SecondaryColor = c;
}
