// A recording's file on the disk, whatever it holds: written beside its name, renamed when whole.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace jogo {

// The file is gzip. Until concluir() it is <arquivo>.gravando-XXXXXX in the same folder, so
// the name asked for holds, at any moment, either what it held before or a whole recording:
// a refused, failed or abandoned recording leaves nothing behind, and of two recorders on one
// name the last to finish wins with its whole file. A program stopped by force leaves the
// temporary file, a valid gzip prefix up to its last flush (descarregar), which plays.
// Every failure throws erro_gravacao once, after closing and removing the temporary file:
// nothing leaks, and the object is closed (what follows does nothing).
class arquivo_gravacao {
public:
    // Checks `arquivo` before anything is created, then opens the temporary file. Refused:
    // an empty name; one of `protegidos` (by its folder and name, whether it exists or not,
    // or the same file under another name); an existing name that is not a regular file or
    // holds anything but a recording (gzip whose content starts with `magica`) or nothing.
    // A symbolic link is written through: the file it names is replaced.
    arquivo_gravacao(const std::string& arquivo, const std::vector<std::string>& protegidos,
                     const std::string& magica);
    // Not concluded: the temporary file goes, the name asked for stays as it was.
    ~arquivo_gravacao();
    arquivo_gravacao(const arquivo_gravacao&) = delete;
    arquivo_gravacao& operator=(const arquivo_gravacao&) = delete;

    void escrever(const void* bytes, std::size_t n);
    // What was written so far is on the disk, readable from the temporary file.
    void descarregar();
    // Ends the compressed data, syncs, checks the name again and renames over it.
    void concluir();

    bool aberto() const { return gz_ != nullptr; }
    // Where the bytes go until concluir(); empty once closed.
    const std::string& temporario() const { return temporario_; }

private:
    [[noreturn]] void falhar(const std::string& motivo);
    void liberar();

    std::string arquivo_;   // as asked for, in messages
    std::string destino_;   // what is replaced: the file a symbolic link names
    std::vector<std::string> protegidos_;
    std::string magica_;
    std::string temporario_;
    int fd_ = -1;           // the temporary file's, kept to sync it after the compressor closes its own
    void* gz_ = nullptr;    // gzFile, over a copy of fd_
};

}  // namespace jogo
