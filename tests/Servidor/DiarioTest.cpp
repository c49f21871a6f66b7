// A save cut short leaves its journal beside the declarations file.  The
// next list rolls it back, whatever connection the data server kept idle;
// in a folder that cannot be written the user is told plainly what to do.
#include "BaseDatos.h"
#include "Objeto.h"

#include "CarpetaTemporal.h"
#include "DiarioPendiente.h"
#include "SinEscritura.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using comun::BaseDatos;
using comun::Variant;

namespace {

class DiarioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }
    void SetUp() override
    {
        // Each case starts from its own copy of the installed declarations file in a fresh
        // temporary folder, holding a single declaration, so any list starts as exactly {"ARANA"}.
        std::filesystem::create_directories(carpetaBase);
        std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", mod);
        BaseDatos bd = BaseDatos::abrir(mod);
        bd.ejecutar("INSERT INTO TDeclaraciones (dni, nombre) VALUES ('11111111H', 'ARANA')");
    }

    // A new data server is made by name for every call and bound to this case's file through
    // mdbname; any comun::Error the call raises reaches the caller.
    Variant llamar(const char *miembro, std::vector<Variant *> argumentos) const
    {
        auto o = comun::CrearObjeto("SvrDTavrin.cDeclaracionesSvr");
        o->asignar("mdbname", Variant(mod));
        return o->llamar(miembro, std::move(argumentos));
    }

    std::vector<std::string> nombres() const
    {
        // Six empty criteria (indices 0 to 5) and sort key 2, ascending; the call returns the row
        // count, and column 2 of each row holds the name.
        Variant crit = Variant::arreglo(0, 5), resultado, orden(int16_t(2)), direccion("ASC");
        for (int i = 0; i <= 5; ++i)
            crit(i) = Variant("");
        const int32_t n = llamar("DameDeclaraciones", {&crit, &resultado, &orden, &direccion}).aLargo();
        std::vector<std::string> r;
        for (int f = 0; f < n; ++f)
            r.push_back(resultado(2, f).aTexto());
        return r;
    }

    // carpeta is declared before carpetaBase and mod because members are initialized in
    // declaration order and both paths are built from it.
    CarpetaTemporal carpeta;
    std::string carpetaBase = carpeta.archivo("Tablas");
    std::string mod = carpetaBase + "/DTavrinMod.mdb";
};

TEST_F(DiarioTest, LaListaTrasUnaGrabacionCortadaFunciona)
{
    EXPECT_EQ(nombres(), std::vector<std::string>{"ARANA"});   // a reading connection is left idle
    struct stat antes {};
    ASSERT_EQ(::stat(mod.c_str(), &antes), 0);
    // The mtime and size checks show that the journal was left without changing the file, so the
    // file by itself still differs from what the journal would restore.
    ASSERT_TRUE(dejarDiarioPendiente(mod));
    struct stat despues {};
    ASSERT_EQ(::stat(mod.c_str(), &despues), 0);
    ASSERT_EQ(antes.st_mtim.tv_nsec, despues.st_mtim.tv_nsec);
    ASSERT_EQ(antes.st_size, despues.st_size);

    // The first list here meets the journal with the earlier idle connection still around; the
    // second shows the rollback held.
    EXPECT_EQ(nombres(), std::vector<std::string>{"ARANA"});
    EXPECT_FALSE(std::filesystem::exists(mod + "-journal"));
    EXPECT_EQ(nombres(), std::vector<std::string>{"ARANA"});
}

TEST_F(DiarioTest, EnUnaCarpetaSinEscrituraSeDiceQueHacerYNadaSePierde)
{
    ASSERT_TRUE(dejarDiarioPendiente(mod));
    {
        // The folder stays unwritable only while bloqueo lives, so the journal must still be there
        // when the loop ends.
        SinEscritura bloqueo(carpetaBase, SinEscritura::Carpeta);
        ASSERT_NE(::access(carpetaBase.c_str(), W_OK), 0) << "the folder could not be made unwritable";
        // A list, a save, a list again: each says the same.
        const std::vector<std::function<void()>> pasos = {
            [this] { nombres(); },
            [this] {
                Variant clave(int32_t(1));
                llamar("EliminarDeclaracion", {&clave});
            },
            [this] { nombres(); },
        };
        for (std::size_t i = 0; i < pasos.size(); ++i) {
            SCOPED_TRACE(i);
            try {
                pasos[i]();
                // Reached only when a step returns without the refusal it must raise.
                ADD_FAILURE() << "done";
            } catch (const comun::Error &e) {
                EXPECT_EQ(e.numero(), comun::ErrRecuperacionSinEscritura) << e.descripcion();
                EXPECT_NE(e.descripcion().find("escritura"), std::string::npos) << e.descripcion();
                EXPECT_NE(e.descripcion().find("no se ha perdido nada"), std::string::npos) << e.descripcion();
            }
        }
        EXPECT_TRUE(std::filesystem::exists(mod + "-journal"));
    }
    // With bloqueo gone the folder is writable again, so this list rolls the journal back, and the
    // declaration survives.
    EXPECT_EQ(nombres(), std::vector<std::string>{"ARANA"});
    EXPECT_FALSE(std::filesystem::exists(mod + "-journal"));
}

} // namespace
