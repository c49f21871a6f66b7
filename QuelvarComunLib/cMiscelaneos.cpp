/*
 * Checks Spanish tax identifiers and supplies the assistance service's department name, address
 * and notice. ValidaNifCif normalises the text, then picks one of four checks by its first
 * character. The Idioma field switches the texts between Spanish and Basque. DireccionAsistencia
 * reads the address from QuelvarComunLib.ini in the library's folder on every call, and
 * AccesoAyuOnline and MostrarOnlineInfo pass it on through the hooks the program installs.
 */
#include "cMiscelaneos.h"

#include "Enganches.h"
#include "EnganchesInternos.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace quelvar {

namespace {

// The check letter of a personal id is the number modulo 23 in this table.
constexpr std::string_view LetrasDNI = "TRWAGMYFPDXBNJZSQVHLCKE";
// An entity's control character when it is a letter, indexed by the digit.
constexpr std::string_view LetrasControlEntidad = "JABCDEFGHI";

// First character of a NIE and the digit it stands for.
constexpr std::string_view PrefijosNIE = "XYZ";
// Personal ids of people without DNI: the letter is computed on the 7 digits.
constexpr std::string_view PrefijosPersonales = "KLM";

enum class Control { Digito, Letra };

struct LetraEntidad {
    char letra;
    Control control;
};

// A first letter missing from this table and not handled before it makes ValidaNifCif return
// false.
constexpr LetraEntidad Entidades[] = {
    {'A', Control::Digito}, {'B', Control::Digito}, {'C', Control::Digito}, {'D', Control::Digito},
    {'E', Control::Digito}, {'F', Control::Digito}, {'G', Control::Digito}, {'H', Control::Digito},
    {'J', Control::Digito}, {'U', Control::Digito}, {'V', Control::Digito}, {'N', Control::Letra},
    {'P', Control::Letra},  {'Q', Control::Letra},  {'R', Control::Letra},  {'S', Control::Letra},
    {'W', Control::Letra},
};

bool esDigito(char c)
{
    return c >= '0' && c <= '9';
}

bool todoDigitos(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), esDigito);
}

long numero(std::string_view digitos)
{
    long n = 0;
    for (char c : digitos)
        n = n * 10 + (c - '0');
    return n;
}

bool letraDNICorrecta(long n, char letra)
{
    return LetrasDNI[static_cast<size_t>(n % 23)] == letra;
}

bool entidadValida(const LetraEntidad &entidad, std::string_view digitos, char control)
{
    int suma = 0;
    for (size_t i = 0; i < digitos.size(); ++i) {
        int d = digitos[i] - '0';
        // Counting from 1, the digits in odd places are doubled and their
        // two figures added.
        if (i % 2 == 0) {
            d *= 2;
            d = d / 10 + d % 10;
        }
        suma += d;
    }
    // Example: A58818501 reads 5881850; the doubled places give 1, 7, 7 and 0, the others 8, 1 and
    // 5, so the sum is 29 and the control is (10-9)%10=1, the digit '1'; a letter-controlled
    // entity would need LetrasControlEntidad[1], 'B'. The outer %10 makes a sum ending in 0 give
    // 0, not 10.
    const int digitoControl = (10 - suma % 10) % 10;
    return entidad.control == Control::Digito ? control == char('0' + digitoControl)
                                              : control == LetrasControlEntidad[size_t(digitoControl)];
}

std::string normalizar(std::string_view texto)
{
    const auto blanco = [](unsigned char c) { return std::isspace(c) != 0; };
    auto inicio = std::find_if_not(texto.begin(), texto.end(), blanco);
    // The reverse search stops at inicio, so an all-blank text gives an empty string instead of
    // running past the front.
    auto fin = std::find_if_not(texto.rbegin(), std::string_view::reverse_iterator(inicio), blanco).base();
    std::string r(inicio, fin);
    for (char &c : r)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return r;
}

} // namespace

bool cMiscelaneos::ValidaNifCif(std::string_view nif) const
{
    const std::string id = normalizar(nif);
    // Every accepted form has nine characters after trimming; 12345678z with blanks around it
    // reaches this step as 12345678Z.
    if (id.size() != 9)
        return false;
    const std::string_view v(id);
    const char primero = v.front();
    const char ultimo = v.back();

    if (esDigito(primero))
        return todoDigitos(v.substr(0, 8)) && letraDNICorrecta(numero(v.substr(0, 8)), ultimo);

    const std::string_view siete = v.substr(1, 7);
    if (!todoDigitos(siete))
        return false;

    if (const auto p = PrefijosNIE.find(primero); p != std::string_view::npos)
        return letraDNICorrecta(long(p) * 10000000L + numero(siete), ultimo);

    if (PrefijosPersonales.find(primero) != std::string_view::npos)
        return letraDNICorrecta(numero(siete), ultimo);

    for (const auto &e : Entidades)
        if (e.letra == primero)
            return entidadValida(e, siete, ultimo);
    return false;
}

namespace {

bool euskera(int16_t idioma)
{
    // Both 1000 and 10000 select Basque; every other value selects Spanish.
    return idioma == 1000 || idioma == 10000;
}

std::string recortar(std::string_view t)
{
    const auto blanco = [](unsigned char c) { return std::isspace(c) != 0; };
    auto inicio = std::find_if_not(t.begin(), t.end(), blanco);
    auto fin = std::find_if_not(t.rbegin(), std::string_view::reverse_iterator(inicio), blanco).base();
    return std::string(inicio, fin);
}

bool empiezaSinMayusculas(std::string_view texto, std::string_view prefijo)
{
    return texto.size() >= prefijo.size() &&
           std::equal(prefijo.begin(), prefijo.end(), texto.begin(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

// Only a web address is ever handed to the desktop to open: never a file, a
// program or anything with blanks or control characters in it.
bool direccionWeb(std::string_view d)
{
    if (!empiezaSinMayusculas(d, "https://") && !empiezaSinMayusculas(d, "http://"))
        return false;
    // Bytes from 0x80 up pass, so UTF-8 characters may appear in the address.
    return std::none_of(d.begin(), d.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

} // namespace

std::string cMiscelaneos::HaciendaFiscalidad() const
{
    return euskera(Idioma) ? "Ogasun eta Finantza Saila"
                           : "Departamento de Hacienda y Finanzas";
}

std::string cMiscelaneos::DireccionAsistencia() const
{
    std::ifstream ini(CarpetaBiblioteca() + "QuelvarComunLib.ini");
    constexpr std::string_view clave = "DireccionAsistencia";
    std::string linea;
    // The file is opened on each call; when it is missing, getline fails at once and the default
    // is returned.
    while (std::getline(ini, linea)) {
        const auto igual = linea.find('=');
        if (igual == std::string::npos)
            continue;
        const std::string nombre = recortar(std::string_view(linea).substr(0, igual));
        if (nombre.size() != clave.size() || !empiezaSinMayusculas(nombre, clave))
            continue;
        // Only the first = splits the line, so the value may itself contain =.
        const std::string valor = recortar(std::string_view(linea).substr(igual + 1));
        if (direccionWeb(valor))
            return valor;
        // The first line with the key decides: when its value is not a web address, later lines
        // are skipped and the default is used.
        break;
    }
    return std::string(DireccionAsistenciaPredeterminada);
}

bool cMiscelaneos::AccesoAyuOnline() const
{
    // False only when no opener is installed; true means the address was handed over, not that a
    // browser opened it.
    return AbrirDireccion(DireccionAsistencia());
}

std::string cMiscelaneos::MostrarOnlineInfo() const
{
    const std::string direccion = DireccionAsistencia();
    std::string texto, titulo;
    if (euskera(Idioma)) {
        titulo = "Lineako laguntza";
        texto = "Arvendiako Foru Ogasunaren lineako laguntza-zerbitzuak errolda-aitorpenari eta programa "
                "honi buruzko zalantzak argitzen ditu. Nabigatzailean irekitzen da, helbide honetan: " +
                direccion;
    } else {
        titulo = "Asistencia en línea";
        texto = "El servicio de asistencia en línea de la Hacienda Foral de Arvendia resuelve las dudas sobre "
                "la declaración censal y sobre este programa. Se abre en el navegador, en la dirección " +
                direccion;
    }
    // The text is also returned, so a caller can still use it when no message function is
    // installed and nothing is shown.
    MostrarMensaje(texto, titulo, QuelvarInformacion);
    return texto;
}

} // namespace quelvar
