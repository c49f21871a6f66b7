#pragma once

#include <QString>

// The program's bilingual text table. Every caption, tooltip, message and
// message title is asked for by number: Spanish under the number, Basque
// under the number plus DesplazamientoEuskera. The texts are kept exactly
// as stored, leading and trailing blanks and "&" access keys included.
class TablaTextos
{
public:
    static constexpr int DesplazamientoEuskera = 10000;

    // numero already carries the language offset: below 10000 Spanish,
    // from 10000 on Basque. A number without a text gives an empty string.
    static QString Texto(int numero);
    static bool Existe(int numero);

    // How many texts the table holds in each language (for checks).
    static int CuantosCastellano();
    static int CuantosEuskera();
};
