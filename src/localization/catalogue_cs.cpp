/*
 * Writes the Czech interface texts into the text table, one call per id. It first selects the
 * language registered as "cs", and the create calls then store into that selected row, so the
 * language has to be registered beforehand; without it the calls return and store nothing. The ids
 * are the same as in the English list. An id skipped here keeps what its cell held, which after
 * registration is a placeholder such as ERROR_TXT_cs_3.
 */
#include "localization/catalogue.h"

#include "localization/language.h"

void Kestro_language_czech() {
    // Must come before the first create call: it drops the previous selection, so these texts
    // cannot land in the row of a language filled earlier.
    Kestro_language_translate("cs");
    const auto create = Kestro_language_translate_create;
    // Framework pages: menus, settings, sound, colours
    create(0, "Zpět");
    create(1, "Nová hra");
    create(2, "Nastavení");
    create(7, "Ano");
    create(8, "Ne");
    create(11, "Výuka");
    create(12, "Ohodnotit aplikaci");
    create(14, "Hudba & zvuky");
    create(15, "Jazyk");
    create(16, "Hlasitost efektů");
    create(17, "Pomoc s překladem");
    create(18, "Upravit barvy");
    // Ids 19 to 24 follow the theme's colour order, because the colour page reads txt_blue + i
    // next to ColorTheme[i]: i = 2 pairs id 21 with the third colour.
    create(19, "Modrá");
    create(20, "Žlutá");
    create(21, "Oranžová");
    create(22, "Zelená");
    create(23, "Fialová");
    create(24, "Červená");
    create(25, "Zvoleno");

    // Parental lock
    create(100, "Heslo");
    create(101, "Chcete nastavit rodičovský zámek?");
    create(102, "Zamezuje odkazování mimo hru");
    create(104, "K odemčení rodičovského zámku stiskněte ikonu zámku v menu (Vlevo dole)");
    create(105, "K odstranění rodičovského zámku opakujte přechozí s stiskněte ne");
    create(106, "Pokud zapomenete heslo, tak stačí znovu naistalovat hru");
    create(107, "Heslo musí být 3 čísla dlouhé");
    create(108, "Vložte heslo ke vstupu do hry");
    create(109, "Vložte heslo k odemčení rodičovského zámku");
    create(110, "Další spuštění hry si vyžádá heslo rodičovského zámku");
    create(111, "Zapomněli jste heslo? Smažte soubor config.ini ve složce ~/.local/share/times-tables.");
    create(112, "Zapomněli jste heslo? Vymažte data této stránky v nastavení prohlížeče.");

    // Game
    create(200, "Herní styl");
    create(201, "Výběr");
    create(202, "Psaní");
    create(203, "Obtížnost");
    create(204, "Malá násobilka");
    create(205, "Velká násobilka");
    create(206, "Herní módy");
    create(207, "Nekonečná hra");
    create(208, "Souboj");
    create(209, "Hra o čas");
    create(210, "Kvíz");
    create(211, "Rychlovka");
    create(212, "Procvičování");
    create(213, "Spojování");
    create(214, "Těžká rychlovka");
    create(215, "Start");
    // Mode descriptions: one sentence a line.
    create(216, "Procvič si náhodné příklady násobilky. \n Správně: +1 bod, špatně: -1 bod. \n Dohraj ji dřív, než tě chytne :)");
    // A description's id is its mode's id plus 9: the duel is 208, its description 217.
    create(217, "Dva hráči soutěží, kdo myslí rychleji. \n Správně: +1 bod, špatně: -1 bod. \n Vyhrává hráč s více body.");
    create(218, "Každá správná odpověď čas obnoví. \n Správně: +1 bod, špatně: -1 bod.");
    create(219, "Během hry neuvidíš, co je správně. \n Ukáže se to až po všech kolech.");
    create(220, "Stihni celou hru včas, jinak prohraješ. \n Správně: +1 bod, špatně: -1 bod.");
    create(221, "Procvič si zvolený násobek napřeskáčku. \n Správně: +1 bod, špatně: -1 bod.");
    create(222, "Spojete dvě odpovědi zvoleného násobku.");
    create(223, "Stihni celou hru včas, jinak prohraješ. \n Příklady jsou náhodné z celé násobilky. \n Správně: +1 bod, špatně: -1 bod.");
    create(224, "Pokračovat");
    create(225, "Prohra!");
    create(226, "Výhra!");
    create(227, "Počet bodů");
    create(228, "Remíza!");
    create(229, "Sekund");
    create(230, "Dokončeno!");
    create(231, "Čas vypršel");
    create(232, "Zvolte násobek k procvičování");
    create(233, "Správně");
    create(234, "Špatně");
}
