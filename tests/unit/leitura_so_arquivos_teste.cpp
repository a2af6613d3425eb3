// The league reader reads regular files only, and none larger than any league: a FIFO,
// a device or a huge file in a league file's place is refused, naming it, without waiting
// on it or filling the memory with it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "estado_teste.h"
#include "core/gravacao.h"
#include "core/partida.h"
#include "data/arquivo_da_liga.h"
#include "data/carregar.h"
#include "liga_teste.h"

namespace jogo {
namespace {

namespace fs = std::filesystem;

// A FIFO whose writer, once a reader opens it, writes a whole valid file and closes it:
// a reader that opens and reads FIFOs reads the file, and so accepts it, rather than
// waiting for ever. The writer is let go however the reader ends.
class fifo_com_escritor {
public:
    fifo_com_escritor(const std::string& caminho, const std::string& conteudo) : caminho_(caminho) {
        if (mkfifo(caminho.c_str(), 0600) != 0) throw std::runtime_error("no FIFO at " + caminho);
        escritor_ = std::thread([caminho, conteudo] {
            // A reader gone before this writes: EPIPE here, not the whole test program killed.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            const int fd = open(caminho.c_str(), O_WRONLY | O_CLOEXEC);  // waits for a reader
            if (fd < 0) return;
            [[maybe_unused]] const ssize_t escritos = write(fd, conteudo.data(), conteudo.size());
            close(fd);
        });
    }
    ~fifo_com_escritor() {
        // A reader of our own lets a writer still waiting in open() through.
        const int fd = open(caminho_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        escritor_.join();
        if (fd >= 0) close(fd);
    }

private:
    std::string caminho_;
    std::thread escritor_;
};

std::string conteudo_do_arquivo(const std::string& caminho) {
    std::ostringstream s;
    s << std::ifstream(caminho, std::ios::binary).rdbuf();
    return s.str();
}

// What stands in a league file's place, and how the refusal says it.
enum class no_lugar { fifo, dispositivo, grande };
struct caso_no_lugar {
    no_lugar o_que;
    const char* motivo;
};
const caso_no_lugar NO_LUGAR_DO_ARQUIVO[] = {
    {no_lugar::fifo, "is not a regular file (it is a FIFO)"},
    // /dev/null reads as empty; /dev/zero, a device too, would never end.
    {no_lugar::dispositivo, "is not a regular file (it is a device)"},
    {no_lugar::grande, "is larger than 16777216 bytes, far beyond any league"},
};

TEST(LeituraSoArquivos, AnythingButARegularFileOfALeagueSizeIsRefusedNamingIt) {
    estado_inicial(pt);
    const char* arquivos[] = {"times.txt",  "jogadores.txt", "goleiros.txt", "estadios.txt",
                              "player.txt", "lista.txt",     "regras.txt"};
    for (const char* nome : arquivos)
        for (const caso_no_lugar& c : NO_LUGAR_DO_ARQUIVO) {
            SCOPED_TRACE(std::string(nome) + ": " + c.motivo);
            liga_teste l;
            l.gravar();
            l.gravar_arquivo("regras.txt", "mando 0.5\n");
            const std::string caminho = l.raiz + "/data/config/" + nome;
            const std::string conteudo = conteudo_do_arquivo(caminho);
            std::unique_ptr<fifo_com_escritor> fifo;
            if (c.o_que == no_lugar::fifo) {
                fs::remove(caminho);
                fifo = std::make_unique<fifo_com_escritor>(caminho, conteudo);
            } else if (c.o_que == no_lugar::dispositivo) {
                fs::remove(caminho);
                fs::create_symlink("/dev/null", caminho);
            } else {
                fs::resize_file(caminho, MAXIMO_ARQUIVO_DA_LIGA + 1);  // sparse: no disk taken
            }
            try {
                carregar_de(pt, lg, l.raiz);
                ADD_FAILURE() << "read";
            } catch (const erro_dados& e) {
                EXPECT_EQ(std::string(e.what()), caminho + ": " + c.motivo);
            }
            // The digest a recording is checked against reads them the same way, before
            // the league is read (partida --rever).
            try {
                impressao_da_liga(l.raiz);
                ADD_FAILURE() << "digested";
            } catch (const erro_dados& e) {
                EXPECT_EQ(std::string(e.what()), caminho + ": " + c.motivo);
            }
        }
}

TEST(LeituraSoArquivos, AFileOfJustTheCapIsReadAndOneByteMoreIsNot) {
    const std::string caminho = (fs::temp_directory_path() / ("limite_" + std::to_string(getpid()))).string();
    std::ofstream{caminho};
    fs::resize_file(caminho, MAXIMO_ARQUIVO_DA_LIGA);
    std::string bytes;
    EXPECT_TRUE(ler_arquivo_da_liga(caminho, "x", bytes));
    EXPECT_EQ(bytes.size(), MAXIMO_ARQUIVO_DA_LIGA);
    fs::resize_file(caminho, MAXIMO_ARQUIVO_DA_LIGA + 1);
    EXPECT_THROW(ler_arquivo_da_liga(caminho, "x", bytes), erro_dados);
    fs::remove(caminho);
}

}  // namespace
}  // namespace jogo
