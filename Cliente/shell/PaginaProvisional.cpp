/*
 * Builds a placeholder page with its window name in large bold type above a Volver button, centred
 * in a framed panel.
 */
#include "PaginaProvisional.h"

#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PaginaProvisional::PaginaProvisional(const QString &nombre, QWidget *padre) : QWidget(padre)
{
    // This name is what Volver stores in FormularioAnterior.
    setObjectName(nombre);
    auto *marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto *titulo = new QLabel(nombre, marco);
    titulo->setObjectName(QStringLiteral("lblNombre"));
    QFont letra = titulo->font();
    // Example: a 9-point font becomes 14.4 points.
    letra.setPointSizeF(letra.pointSizeF() * 1.6);
    letra.setBold(true);
    titulo->setFont(letra);
    auto *volver = new QPushButton(QStringLiteral("Volver"), marco);
    volver->setObjectName(QStringLiteral("cmdVolver"));
    connect(volver, &QPushButton::clicked, this, &PaginaProvisional::Volver);

    auto *interior = new QVBoxLayout(marco);
    interior->addWidget(titulo, 0, Qt::AlignHCenter);
    interior->addSpacing(12);
    interior->addWidget(volver, 0, Qt::AlignHCenter);
    auto *capa = new QVBoxLayout(this);
    capa->addStretch();
    capa->addWidget(marco, 0, Qt::AlignCenter);
    capa->addStretch();
}

void PaginaProvisional::Volver()
{
    // The busy state lasts for the whole return and is put back even if unloading raises.
    const Ocupado ocupado;
    // Recorded first, because DescargarPagina closes and destroys this page.
    gEstado().FormularioAnterior = objectName();
    MODGENERAL::DescargarPagina(this);
    MODGENERAL::HabilitarMenus();
}
