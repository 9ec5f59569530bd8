<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CLoginDlg</name>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Akıllı Ev</translation>
    </message>
    <message>
        <source>User name is error!</source>
        <translation>Kullanıcı adı yanlış!</translation>
    </message>
    <message>
        <source>Password is error!</source>
        <translation>Şifre yanlış!</translation>
    </message>
    <message>
        <source>User have not enable!</source>
        <translation>Kullanıcı etkin değil!</translation>
    </message>
    <message>
        <source>The user can&apos;t do it!</source>
        <translation>Bu kullanıcının yetkisi yok!</translation>
    </message>
</context>
<context>
    <name>CLoginSet</name>
    <message>
        <source>Server IP:</source>
        <translation>Sunucu IP:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>Keep me signed in</source>
        <translation>Oturumu açık tut</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Bağlantı:</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Yüksek kalite</translation>
    </message>
    <message>
        <source>Local login</source>
        <translation>Yerel giriş</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Otomatik giriş yap</translation>
    </message>
    <message>
        <source>The server at %1 cannot be reached. Still trying...</source>
        <translation>%1 adresindeki sunucuya ulaşılamıyor. Yeniden deneniyor...</translation>
    </message>
    <message>
        <source>Standard Version</source>
        <translation>Standart Sürüm</translation>
    </message>
    <message>
        <source>Sign in</source>
        <comment>Login</comment>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Zemra Smart Home</source>
        <translation>Zemra Akıllı Ev</translation>
    </message>
    <message>
        <source>Username or password is not correct!</source>
        <translation>Kullanıcı adı veya şifre yanlış!</translation>
    </message>
    <message>
        <source>User have not enable!!</source>
        <translation>Kullanıcı etkin değil!</translation>
    </message>
    <message>
        <source>Connecting server...</source>
        <translation>Sunucuya bağlanılıyor...</translation>
    </message>
</context>
<context>
    <name>CSelect</name>
    <message>
        <source>select language:</source>
        <translation>Dil seçin:</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>Turkce</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>select code:</source>
        <translation>Kodlama:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CUserMa</name>
    <message>
        <source>User management</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Şifre tekrarı:</translation>
    </message>
    <message>
        <source>Enable-YesNo</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disable-user</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Yetki</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>The passwords do not match</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message>
        <source>There must be at least one administration user!</source>
        <translation>En az bir yönetici kullanıcı olmalıdır!</translation>
    </message>
    <message>
        <source>The user cannot be deleted, there must be at least one administration user!</source>
        <translation>Bu kullanıcı silinemez, en az bir yönetici kullanıcı olmalıdır!</translation>
    </message>
    <message>
        <source>are you sure to delete?</source>
        <translation>Silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
</TS>
