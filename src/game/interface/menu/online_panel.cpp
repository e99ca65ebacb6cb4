/*
 * Builds the online window from top to bottom and carries out what its buttons ask. Fill adds the
 * sections in order, and AddIdentity must come first, because hosting and both ways of joining
 * read the name and password fields it makes and report through its status label. The server list
 * is drawn from ServerList into _rows, which RefreshServerRows empties and fills again after each
 * change. ShowAddForm borrows the same space, so drawing the list again is also how the form
 * closes. Connection attempts return an error text, where empty means none.
 */
#include "game/interface/menu/online_panel.h"

#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "game/core/settings/settings.h"
#include "game/interface/kit/ui_kit.h"
#include "game/multiplayer/net.h"
#include "game/multiplayer/server_list.h"

namespace mt {
namespace {

constexpr float FullWidth = 560;
constexpr float CommandTextSize = 13;  ///< The whole example command fits the field, to be read before it is copied.
constexpr float FormWidth = 540;

#ifdef _WIN32
// Only used in the text of the help section; nothing here starts either file.
constexpr std::string_view Executable = "MorvenaTrusa.exe";
constexpr std::string_view ServerScript = "PokreniServer.bat";
#else
constexpr std::string_view Executable = "./MorvenaTrusa";
constexpr std::string_view ServerScript = "PokreniServer.sh";
#endif

void Heading(Widget& parent, std::string_view text) {
    UiKit::Label(parent, text, 20, UiKit::Red);
}

// Returns the label so that a caller can go on with it, as AddServerRow does when the server's
// answer is to replace the text.
Label& Note(Widget& parent, std::string_view text) {
    return UiKit::Label(parent, text, 15, UiKit::Muted);
}

void SmallButton(Widget& parent, std::string_view caption, float width, std::function<void()> onClick) {
    UiKit::Btn(parent, caption, std::move(onClick), width, 38, 16);
}

void AddDedicatedServerHelp(Widget& content) {
    Heading(content, "NAMJENSKI SERVER (24/7)");
    Note(content,
         "Server bez igrača koji stalno radi na zakupljenom računaru (VPS) ili na tvom PC-u. Pokreće se ovom komandom "
         "iz foldera igre:");
    const std::string command = fmt::format(R"({} -server -port 7777 -name "Moj server" -password {} -max 16)",
                                            Executable, MT_EXAMPLE_PASSWORD);
    // A read-only field and not a label, so that the command can be selected and copied.
    UiKit::MakeInput(content, command, "", FullWidth, CommandTextSize).SetReadOnly();
    Note(content, fmt::format("Na serveru otvori UDP port 7777 u firewallu. Zatim ovdje klikni „+ Dodaj server“ i "
                              "upiši njegovu IP adresu. (Uz igru dolazi i {}.)",
                              ServerScript));
}

// One line of rich text in three colours. Red means offline and shows the status alone; green
// means joinable; amber means online but of another version or full. With a maximum of 16, a
// server with 15 players is green and one with 16 is amber. The colour only informs: the row's
// join button does not depend on it.
std::string Describe(const ServerInfo& server) {
    const std::string status = RichText::Literal(server.status);
    if (!server.online) return fmt::format("<color=#d05040>● {}</color>", status);
    const bool joinable = server.versionOk && server.players < server.max;
    return fmt::format("<color={}>● {}</color> · {} · {}/{} igrača · {} ms{}{}", joinable ? "#60c060" : "#d0a040",
                       status, RichText::Literal(server.name), server.players, server.max, server.ping,
                       server.password ? " · [lozinka]" : "", server.dedicated ? " · server 24/7" : " · domaćin-igrač");
}

}  // namespace

void OnlinePanel::Fill(Widget& content, std::function<void()> onHosting) {
    OnlinePanel& panel = content.Owner().Add<OnlinePanel>();
    panel.AddIdentity(content);
    panel.AddServers(content);
    panel.AddHosting(content, std::move(onHosting));
    AddDedicatedServerHelp(content);
    panel.AddDirectJoin(content);
    // DoJoin learns only of errors found at once. A failure that comes later arrives through this
    // event and replaces the connecting message in the same label.
    panel.Listen(Net::ConnectionFailed, [&panel](const std::string& reason) { panel.ShowStatus(reason); });
}

void OnlinePanel::AddIdentity(Widget& content) {
    UiKit::Label(content, "Tvoje ime:", 17);
    _name = UiKit::MakeInput(content, Settings::OnlineName, "Tvoje ime u igri", FullWidth);
    // Starts empty each time, as Remember keeps the name but not the password.
    _password = UiKit::MakeInput(content, "", "Lozinka servera (ako je potrebna)", FullWidth).SetMasked();
    _status = UiKit::Label(content, "", 17, UiKit::Warning);
}

void OnlinePanel::AddServers(Widget& content) {
    Heading(content, "SERVERI");
    // The rows have a container of their own, so clearing it leaves the buttons below in place. It
    // must exist before the first refresh.
    _rows = content.Add("serveri").SetStack({.spacing = 6, .stretch = true});
    RefreshServerRows();
    Widget& buttons = UiKit::HBox(content);
    SmallButton(buttons, "Osvježi", 140, [this] { RefreshServerRows(); });
    SmallButton(buttons, "+ Dodaj server", 200, [this] { ShowAddForm(); });
}

void OnlinePanel::AddHosting(Widget& content, std::function<void()> onHosting) {
    Heading(content, "NAPRAVI IGRU");
    Note(content, fmt::format("Ti si domaćin i igraš (UDP port {}, do {} igrača). Lozinka iz polja iznad štiti igru.",
                              Net::DefaultPort, Net::MaxPlayers));
    const auto host = [this, onHosting = std::move(onHosting)] {
        // The name is stored before the attempt, so it is kept even if hosting fails.
        Remember();
        const std::string error = Net::Host(_name->Text(), Net::DefaultPort, _password->Text());
        // onHosting runs only after a success; otherwise the panel stays open with the reason.
        error.empty() ? onHosting() : ShowStatus(error);
    };
    UiKit::Btn(content, "NAPRAVI IGRU (DOMAĆIN)", host, FullWidth);
}

void OnlinePanel::AddDirectJoin(Widget& content) {
    Heading(content, "DIREKTNO NA ADRESU");
    const Ref<TextField> address =
        UiKit::MakeInput(content, Settings::OnlineIp, "IP adresa, npr. 192.168.1.20 ili 203.0.113.7:7777", FullWidth);
    const auto join = [this, address] {
        // Set before DoJoin, whose call to Remember saves the settings, so that one save writes
        // the address along with the name.
        Settings::OnlineIp = Text::Trim(address->Text());
        DoJoin(address->Text());
    };
    UiKit::Btn(content, "PRIDRUŽI SE", join, FullWidth);
}

// Starts a fresh query for each saved server, which is all that the refresh button needs. Queries
// still running for the old rows find their labels gone and end without effect.
void OnlinePanel::RefreshServerRows() {
    _rows->Clear();
    const std::vector<SavedServer> servers = ServerList::Load();
    if (servers.empty()) {
        Note(*_rows,
             "Još nema servera. Dodaj server (adresu dobiješ od vlasnika servera ili je tvoj zakupljeni server).");
    }
    for (const SavedServer& server : servers) AddServerRow(server);
}

void OnlinePanel::AddServerRow(const SavedServer& server) {
    Widget& row = _rows->Add<Image>("server", Color{1, 1, 1, 0.05f}).SetStack({.spacing = 2, .padding = 6});
    // Both lines read tags: the saved name and address, and the server's own name in the status, go in as they stand.
    UiKit::Label(row,
                 fmt::format("<b>{}</b>   <color=#9a948e>{}</color>", RichText::Literal(server.name),
                             RichText::Literal(server.address)),
                 17)
        .SetRich();
    // The row appears at once with a placeholder, and the query fills in the status when it is
    // done, so a slow server holds up neither the window nor the other rows.
    Run(QueryRow(server.address, Note(row, "provjeravam…").SetRich()));

    // Both handlers keep their own copy of the server, since the list it comes from lives only as
    // long as RefreshServerRows runs.
    const auto join = [this, server] { DoJoin(server.address); };
    const auto remove = [this, server] {
        ServerList::Remove(server.address);
        RefreshServerRows();
    };
    Widget& buttons = UiKit::HBox(row);
    UiKit::Btn(buttons, "PRIDRUŽI SE", join, 200, 36, 16);
    UiKit::Btn(buttons, "Ukloni", remove, 110, 36, 15);
}

// The address is taken by value because the routine goes on over later frames, when the caller's
// string may be gone. The label is tested at the end because a refresh or the add form may have
// cleared its row meanwhile.
Routine OnlinePanel::QueryRow(std::string address, Ref<Label> status) {
    const ServerQuery query = ServerList::Query(address);
    while (!query.IsDone()) co_await NextFrame();
    if (status) status->SetText(Describe(query.Result()));
}

void OnlinePanel::ShowAddForm() {
    _rows->Clear();
    UiKit::Label(*_rows, "Naziv servera:", 16);
    const Ref<TextField> name =
        UiKit::MakeInput(*_rows, "", "npr. Trusa EU #1", FormWidth).SetCharacterLimit(ServerList::LongestName);
    UiKit::Label(*_rows, "Adresa (IP ili domena, opciono :port):", 16);
    const Ref<TextField> address =
        UiKit::MakeInput(*_rows, "", "npr. 203.0.113.7:7777", FormWidth).SetCharacterLimit(ServerList::LongestAddress);

    // A blank address or a full list only shows a message and leaves the form as typed, so the
    // player can correct it. The name is not checked here. After a success the refresh puts the
    // list, with the new server, in the form's place.
    const auto save = [this, name, address] {
        if (Text::IsBlank(address->Text())) return ShowStatus("Upiši adresu servera.");
        if (!ServerList::Add(name->Text(), address->Text())) {
            return ShowStatus(
                fmt::format("Lista je puna ({} servera): ukloni neki prije dodavanja.", ServerList::MostServers));
        }
        ShowStatus("Server dodan.");
        RefreshServerRows();
    };
    Widget& buttons = UiKit::HBox(*_rows);
    SmallButton(buttons, "Sačuvaj", 160, save);
    SmallButton(buttons, "Odustani", 140, [this] { RefreshServerRows(); });
}

void OnlinePanel::DoJoin(const std::string& address) {
    Remember();
    const std::string error = Net::Join(_name->Text(), address, _password->Text());
    // No error means only that the attempt has begun, hence the wording.
    ShowStatus(error.empty() ? fmt::format("Spajam se na {}…", Text::Trim(address)) : error);
}

void OnlinePanel::Remember() const {
    Settings::OnlineName = Text::Trim(_name->Text());
    Settings::Save();
}

// Every message of the panel goes into this one label, so a new one replaces the last.
void OnlinePanel::ShowStatus(std::string_view text) {
    _status->SetText(text);
    // The buttons that lead here may lie a screen further down.
    Owner().GetInParents<ScrollView>()->Reveal(*_status);
}

}  // namespace mt
