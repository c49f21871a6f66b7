#pragma once

// Positions and sizes in the windows' tables are in twips, 15 to a pixel.
constexpr int TwipsPorPixel = 15;

constexpr int PixelesDesdeTwips(int twips)
{
    return (twips + (twips >= 0 ? TwipsPorPixel / 2 : -TwipsPorPixel / 2)) / TwipsPorPixel;
}

constexpr int TwipsDesdePixeles(int pixeles)
{
    return pixeles * TwipsPorPixel;
}
