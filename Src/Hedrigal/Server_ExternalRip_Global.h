#pragma once
// The process's one hot-folder converter, made last by the stack start-up and released first. A static
// instance of the holder lives as long as the library; its destructor does what UnInitialize does.
class Server_ExternalRip;

class Server_ExternalRip_Global
{
public:
    Server_ExternalRip_Global();
    ~Server_ExternalRip_Global();
    Server_ExternalRip_Global(const Server_ExternalRip_Global&) = delete;
    Server_ExternalRip_Global& operator=(const Server_ExternalRip_Global&) = delete;

    // Nothing when the printer properties' HotFileEnable is false or a converter exists; otherwise
    // makes the converter and creates it with HotFilePath, HotFilePrnDpi and HotFileJobType (read in
    // that order). The converter stays even when Create fails.
    static void Initialize();
    // Stops the converter without time limit and deletes it.
    static void UnInitialize();

    // The converter, or null.
    static Server_ExternalRip* m_Hedrigal;

private:
    static void Converter_Release();
};
