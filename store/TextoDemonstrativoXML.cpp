#include "TextoDemonstrativoXML.h"

TextoDemonstrativoXML::TextoDemonstrativoXML(const QString& raiz, const QString& ns) : ns_(ns)
{
    raiz_ = rascunho_.createElementNS(ns_, raiz);
    rascunho_.appendChild(raiz_);
    escritor_.declaracao();
}

void TextoDemonstrativoXML::abrirRaiz()
{
    if (raizAberta_)
        return;
    escritor_.inicio(raiz_, true);
    raizAberta_ = true;
}

void TextoDemonstrativoXML::elemento(const QDomElement& elemento)
{
    abrirRaiz();
    escritor_.elemento(elemento);
}

void TextoDemonstrativoXML::abrirLista(const QString& nome)
{
    abrirRaiz();
    lista_ = rascunho_.createElementNS(ns_, nome);
    listaAberta_ = false;
}

void TextoDemonstrativoXML::item(const QDomElement& item)
{
    if (!listaAberta_) {
        escritor_.inicio(lista_, false);
        listaAberta_ = true;
    }
    escritor_.elemento(item);
}

void TextoDemonstrativoXML::fecharLista()
{
    if (listaAberta_)
        escritor_.fim(lista_);
    else
        escritor_.elemento(lista_);
    lista_ = QDomElement();
    listaAberta_ = false;
}

QByteArray TextoDemonstrativoXML::concluir()
{
    if (raizAberta_)
        escritor_.fim(raiz_);
    else
        escritor_.elemento(raiz_, true);
    texto_ += u'\n';
    return texto_.toUtf8();
}
