/*
 * A minimal page showing its name and a Cerrar button. Pressing Cerrar resets the declaration to
 * mode "C", opens the page named FrmDatGen, and unloads this page.
 */
#include "FrmImOfProvisional.h"

#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "cDeclaraciones.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmImOfProvisional::FrmImOfProvisional(QWidget *padre)
    : QWidget(padre)
{
    setObjectName(QStringLiteral("FrmImOf"));
    auto *titulo = new QLabel(QStringLiteral("FrmImOf"), this);
    titulo->setObjectName(QStringLiteral("lblNombre"));
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    connect(cerrar, &QPushButton::clicked, this, &FrmImOfProvisional::Cerrar);
    auto *capa = new QVBoxLayout(this);
    capa->addStretch();
    capa->addWidget(titulo, 0, Qt::AlignHCenter);
    capa->addWidget(cerrar, 0, Qt::AlignHCenter);
    capa->addStretch();
}

void FrmImOfProvisional::Cerrar()
{
    // The Ocupado object lives until Cerrar returns. FormularioAnterior is set before
    // MostrarPagina and replaced after it, so the page being shown sees the first value and later
    // code sees the second.
    const Ocupado ocupado;
    gDeclaraciones().InicializarDeclaracion();
    gDeclaraciones().Modo = QStringLiteral("C");
    gEstado().FormularioAnterior = QStringLiteral("MDITavrin");
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    gEstado().FormularioAnterior = QStringLiteral("FrmImOf");
    MODGENERAL::DescargarPagina(this);
}
